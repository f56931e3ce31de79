# A script that writes what the about window tells of a build into the header OUTPUT.
# It runs with every build and touches the header only if it changes. Unlike __DATE__, the date is
# therefore never one that an earlier build left in an object file. TIMESTAMP honours SOURCE_DATE_EPOCH.

cmake_minimum_required(VERSION 3.22)

string(TIMESTAMP date "%b %d %Y" UTC)

file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT [[
#pragma once

namespace q570::buildInfo
{
inline constexpr auto version = "@VERSION@";
inline constexpr auto date = "@date@";
inline constexpr auto webAddress = R"(@WEB_ADDRESS@)";
}
]])
