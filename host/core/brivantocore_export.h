/*
 * Marks symbols as exported while building the library, imported elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(BRIVANTOCORE_LIBRARY)
#define BRIVANTOCORE_EXPORT Q_DECL_EXPORT
#else
#define BRIVANTOCORE_EXPORT Q_DECL_IMPORT
#endif
