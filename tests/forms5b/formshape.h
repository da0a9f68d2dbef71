#pragma once

// Describes a group of a form as lines of text, so that two instances of the same
// group on different forms can be compared with one QCOMPARE.
#include <QStringList>
#include <memory>

class QWidget;

namespace FormShape {

enum Detail {
    WithTexts = 0x1,       // texts, titles and combo items
    WithObjectNames = 0x2, // object names of the widgets inside the group
};

// The layout tree of w and every widget in it: classes, grid cells, margins and
// spacings, size constraints, size policies, style sheets, check states, ranges.
QStringList describe(QWidget* w, int detail);

// Builds a form straight from its generated class and runs its translation step
// `translations` times in all (set-up runs it once).
template <class Ui> std::unique_ptr<QWidget> buildForm(int translations)
{
    auto widget = std::make_unique<QWidget>();
    Ui ui;
    ui.setupUi(widget.get());
    for (int i = 1; i < translations; ++i)
        ui.retranslateUi(widget.get());
    return widget;
}

} // namespace FormShape
