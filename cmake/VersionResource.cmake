# A script that writes the plug-in's Windows resource file OUTPUT, whose version block Explorer shows as the file's
# properties. Like BuildInfo.cmake it runs with every build, so that the copyright's year is the year of the build date
# that the about window shows, and it touches OUTPUT only if it changes.

cmake_minimum_required(VERSION 3.22)

string(TIMESTAMP year "%Y" UTC)
string(REPLACE "." "," numeric_version "${VERSION}.0")

file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT [[
#pragma code_page(65001)
#include <winver.h>

VS_VERSION_INFO VERSIONINFO
FILEVERSION     @numeric_version@
PRODUCTVERSION  @numeric_version@
FILEFLAGSMASK   VS_FFI_FILEFLAGSMASK
FILEFLAGS       0
FILEOS          VOS_NT_WINDOWS32
FILETYPE        VFT_DLL
FILESUBTYPE     VFT2_UNKNOWN
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "040904B0"
    BEGIN
      VALUE "CompanyName",      "@COMPANY@"
      VALUE "FileDescription",  "@PRODUCT@"
      VALUE "FileVersion",      "@VERSION@"
      VALUE "InternalName",     "@PRODUCT@"
      VALUE "LegalCopyright",   "© @year@ @COMPANY@"
      VALUE "ProductName",      "@PRODUCT@"
      VALUE "ProductVersion",   "@VERSION@"
    END
  END

  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x409, 1200
  END
END
]])
