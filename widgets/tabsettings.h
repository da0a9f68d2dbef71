#pragma once

#include <QMetaType>

// Indentation settings of the code editor, copied whole.
struct TabSettings {
    bool spacesForTabs = true;   // Tab inserts spaces (else the key goes to the base editor)
    bool autoIndent = true;      // Return inserts the line itself and calls the indentation hook
    bool indentSelection = true; // Tab and Backtab work on every selected line
    int indentSize = 4;          // spaces per indentation step
};

Q_DECLARE_METATYPE(TabSettings)
