#pragma once

#include <QStringList>

class ActionItem;
class GlobalParameters;
class QWidget;
class UpdateClassWidget;
class XMLNode;

// Start values of the base members. A member whose flag is not in `set` keeps what
// the base constructor gave it.
struct StartValues {
    enum Member { A = 1, B = 2, C = 4, D = 8 };
    int set;
    int a, b;
    bool c;
    int d;
};

using ActionFactory = ActionItem* (*)(XMLNode node, GlobalParameters* globals);
using PanelFactory = UpdateClassWidget* (*)(QWidget* parent, ActionItem* action);

// One row of the type table: everything that tells the action types apart.
struct ActionType {
    int index;
    const char* typeName;
    const char* iconFile;
    const char* groups[2]; // null where a type has fewer
    const char* helpTopic; // "" for the types without a topic
    StartValues start;
    const char* formName;
    ActionFactory create;
    PanelFactory createPanel;
};

namespace ActionTypes {
constexpr int lastIndex = 59;
// The row of a catalogue index, or null for an empty index or one out of range.
const ActionType* at(int index);
} // namespace ActionTypes
