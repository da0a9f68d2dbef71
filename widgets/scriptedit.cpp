/*
 * Gives the editor a highlighter, created with the editor as argument.
 */
#include "scriptedit.h"

#include "scripthighlighter.h"

ScriptEdit::ScriptEdit(QWidget* parent) : TextEdit(parent)
{
    highlighter = new ScriptHighlighter(this);
}

ScriptEdit::~ScriptEdit() = default;
