"""Prints the version block of a Windows binary as Explorer shows it in the file's properties: the fixed numbers, then
each string of each language.

usage: version-resource.py BINARY
"""

import struct
import sys

fixed_signature = 0xFEEF04BD
text_type = 1


def aligned(offset):
    return (offset + 3) & ~3


def parse(data, offset):
    """One block of the version tree: its key, its value's bytes, its children, and whether its value is text."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    key_end = offset + 6
    while data[key_end : key_end + 2] != b"\0\0":
        key_end += 2

    key = data[offset + 6 : key_end].decode("utf-16-le")
    start = aligned(key_end + 2)
    value = data[start : start + value_length * (2 if value_type == text_type else 1)]

    children, child = [], aligned(start + len(value))
    while child < offset + length:
        children.append(parse(data, child))
        child = aligned(child + struct.unpack_from("<H", data, child)[0])

    return key, value, children, value_type == text_type


def dotted(most, least):
    return f"{most >> 16}.{most & 0xFFFF}.{least >> 16}.{least & 0xFFFF}"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())

    with open(sys.argv[1], "rb") as file:
        data = file.read()

    start = data.find("VS_VERSION_INFO".encode("utf-16-le"))
    if start < 6:
        sys.exit(f"{sys.argv[1]} has no version block")

    key, value, children, _ = parse(data, start - 6)
    fields = struct.unpack_from("<13I", value)
    if fields[0] != fixed_signature:
        sys.exit(f"{sys.argv[1]} has a version block without its fixed numbers")

    print("FILEVERSION", dotted(fields[2], fields[3]))
    print("PRODUCTVERSION", dotted(fields[4], fields[5]))
    print(f"FILEFLAGS 0x{fields[7]:x}")
    print(f"FILEOS 0x{fields[8]:x}")
    print(f"FILETYPE 0x{fields[9]:x}")

    for name, _, tables, _ in children:
        if name != "StringFileInfo":
            continue
        for language, _, strings, _ in tables:
            for string, text, _, is_text in strings:
                shown = text.decode("utf-16-le") if is_text else text.hex()
                print(f"{language} {string}={shown.rstrip(chr(0))}")


main()
