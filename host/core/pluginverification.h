/*
 * Joins the Qt version, debug setting, system, processor and compiler into one string literal at
 * compile time. The system, processor and compiler ladders each end in a generic name, so the text
 * is complete on other platforms too.
 */
#pragma once

// The verification text of this Qt build. A plug-in exports it from
// qt_plugin_query_verification_data; the host loads only plug-ins whose text
// equals its own.
#include <QtGlobal>

#ifndef QT_NO_DEBUG
#define BRIVANTO_BUILD_DEBUG "true"
#define BRIVANTO_BUILD_MODE "debug"
#else
#define BRIVANTO_BUILD_DEBUG "false"
#define BRIVANTO_BUILD_MODE "release"
#endif

#if defined(Q_OS_LINUX)
#define BRIVANTO_BUILD_OS "Linux"
#elif defined(Q_OS_WIN)
#define BRIVANTO_BUILD_OS "Windows"
#elif defined(Q_OS_MACOS)
#define BRIVANTO_BUILD_OS "macOS"
#else
#define BRIVANTO_BUILD_OS "Unix"
#endif

#if defined(Q_PROCESSOR_X86_64)
#define BRIVANTO_BUILD_ARCH "x86_64"
#elif defined(Q_PROCESSOR_ARM_64)
#define BRIVANTO_BUILD_ARCH "arm64"
#else
#define BRIVANTO_BUILD_ARCH "unknown"
#endif

#if defined(Q_CC_CLANG)
// Tested before Q_CC_GNU, because Qt defines that macro for Clang as well.
#define BRIVANTO_BUILD_CC "clang"
#elif defined(Q_CC_GNU)
#define BRIVANTO_BUILD_CC "g++"
#elif defined(Q_CC_MSVC)
#define BRIVANTO_BUILD_CC "msvc"
#else
#define BRIVANTO_BUILD_CC "cc"
#endif

// A release build with g++ on 64-bit x86 Linux ends in "buildkey=Linux x86_64 g++ release
// full-config".
#define BRIVANTO_PLUGIN_VERIFICATION_DATA                                                          \
    "pattern=QT_PLUGIN_VERIFICATION_DATA\n"                                                        \
    "version=" QT_VERSION_STR "\n"                                                                 \
    "debug=" BRIVANTO_BUILD_DEBUG "\n"                                                             \
    "buildkey=" BRIVANTO_BUILD_OS " " BRIVANTO_BUILD_ARCH " " BRIVANTO_BUILD_CC                    \
    " " BRIVANTO_BUILD_MODE " full-config"
