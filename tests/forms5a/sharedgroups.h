#pragma once

// Facts about the groups and rows that the XML and JSON writer forms share (and, for the
// row selection group, the spreadsheet writer too), with the few settings in
// which the forms differ as parameters.
#include "formharness.h"
#include "writerformtest.h"

namespace SharedGroups {

// The file name and mode group: file name row, open mode, download row with both link labels.
QVector<FormHarness::Fact> fileNameAndMode(const QString& group, const QString& secondOpenCaption);
QVector<WriterChecks::Shape> fileNameAndModeShapes(const QString& group, int topMargin);

// The name collision and create directory check boxes below that group.
QVector<FormHarness::Fact> checkBoxRow(const QString& createDirText);

// The Row selection group `groupBox_4` of the writers.
QVector<FormHarness::Fact> rowSelection();
QVector<WriterChecks::Shape> rowSelectionShapes();

// The label-and-combo rows of the output format group, whose two null combos
// have the given minimum width.
QVector<FormHarness::Fact> outputFormatCombos(int nullComboWidth);
QVector<WriterChecks::Shape> outputFormatComboShapes(int firstRow);

// The level page; repeatText is the text of `label_4`.
QVector<FormHarness::Fact> levelPage(const QString& repeatText);
QVector<WriterChecks::Shape> levelPageShapes();

// The two pages and the scroll area of the first.
QVector<FormHarness::Fact> pages();
// The form-wide layouts: form, page, scroll content grid (with its top margin).
QVector<WriterChecks::Shape> pageShapes(const QString& form);

// All the shapes above for one of the two forms: its file name group and that group's top
// margin, and the row of the output format group where the combo rows start.
QVector<WriterChecks::Shape> sharedShapes(const QString& form, const QString& fileGroup,
                                          int fileGroupTopMargin, int firstComboRow);

} // namespace SharedGroups
