#pragma once

#include "textedit.h"

class ScriptHighlighter;

// The code editor that forms embed for scripts: a TextEdit coloured and analysed by a
// ScriptHighlighter, which also gives it bracket records and fold marks.
class ScriptEdit : public TextEdit {
    Q_OBJECT
public:
    explicit ScriptEdit(QWidget* parent = nullptr);
    ~ScriptEdit() override;

protected:
    ScriptHighlighter* highlighter = nullptr;
};
