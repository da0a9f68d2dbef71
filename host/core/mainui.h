#pragma once

#include "brivantocore_export.h"

// The host's main window services that plug-ins call.
class BRIVANTOCORE_EXPORT MainUI {
public:
    // Marks the open graph document modified.
    static void documentWasModified();
    // The base size from which editors scale their pop-up menus.
    static int pixelSize();

    // Host side: observing and configuring the above.
    static int modificationCount();
    static void resetModificationCount();
    static void setPixelSize(int size);
};
