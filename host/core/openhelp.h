#pragma once

#include "brivantocore_export.h"

#include <QString>

// Opens the help page of topic. second is reserved; plug-ins pass a null string.
BRIVANTOCORE_EXPORT void openHelp(QString topic, QString second);
