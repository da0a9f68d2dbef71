#pragma once

// The arc selection group of the graph-mining forms: the column selectors of the arcs from A
// to B, and in most forms the node ID limit. Each form holds its own variant of one piece.
#include "formchecks.h"
#include "formharness.h"
#include "sharedfacts.h"

#include <QMap>
#include <QSizePolicy>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ArcGroup {

using FormHarness::Fact;

struct Variant {
    QString title;
    QString idCase;   // "ID" or "id" in the labels of the A and B rows
    bool detection;   // the Y/N detection rows of A and B, and the self-loop box
    QString maxLabel; // the label of the node ID limit; empty: the form has no limit
    QString parent;   // the widget that holds the group
};

// The rows of the group in grid order: label and input of each row, "cbSelfLoop" alone.
inline QVector<QStringList> rows(const Variant& v)
{
    QVector<QStringList> r{QStringList{"label_5", "pbA"}};
    if (v.detection)
        r.append(QStringList{"label_12", "pbAInNet"});
    r.append(QStringList{"label_6", "pbB"});
    if (v.detection)
        r.append(QStringList{"label_13", "pbBInNet"});
    r.append(QStringList{"label_7", "pbWeight"});
    if (!v.maxLabel.isEmpty())
        r.append(QStringList{v.maxLabel, "sbMaxNodeIdx"});
    if (v.detection)
        r.append(QStringList{"cbSelfLoop"});
    return r;
}

// What a user sees of the group: title, labels, selectors (empty, white, widening, not flat),
// the node ID limit and the self-loop box, each in its cell.
inline QVector<Fact> facts(const Variant& v)
{
    const QString labelA = QStringLiteral("Column with %1 A:").arg(v.idCase);
    const QString labelB = QStringLiteral("Column with %1 B:").arg(v.idCase);
    const QMap<QString, QString> labels{
        {"label_5", labelA},
        {"label_12", "Detect A community? Y/N"},
        {"label_6", labelB},
        {"label_13", "Detect B community? Y/N"},
        {"label_7", "Weight of connection A<->B:"},
        {v.maxLabel, "Maximum value for a node ID:"},
    };
    QVector<Fact> f{
        {"groupBox", "QGroupBox", "title", v.title},
        {"groupBox", "QGroupBox", "parent", v.parent},
    };
    QStringList order;
    const QVector<QStringList> all = rows(v);
    for (int row = 0; row < all.size(); ++row) {
        const QStringList& names = all[row];
        order += names;
        const QString first = QStringLiteral("%1,0,1,1").arg(row);
        if (names.size() == 1) {
            f.append({"cbSelfLoop", "QCheckBox", "text", "Allow self-loop arcs"});
            f.append({"cbSelfLoop", "QCheckBox", "checked", false});
            f.append({"cbSelfLoop", "QCheckBox", "enabled", true});
            f.append({"cbSelfLoop", "QCheckBox", "cell", first});
            continue;
        }
        const QString second = QStringLiteral("%1,1,1,1").arg(row);
        f.append({names[0], "QLabel", "text", labels.value(names[0])});
        f.append({names[0], "QLabel", "cell", first});
        if (names[1] == QLatin1String("sbMaxNodeIdx")) {
            f.append({"sbMaxNodeIdx", "QSpinBox", "minimum", 100000000});
            f.append({"sbMaxNodeIdx", "QSpinBox", "maximum", 999999999});
            f.append({"sbMaxNodeIdx", "QSpinBox", "singleStep", 1});
            f.append({"sbMaxNodeIdx", "QSpinBox", "value", 100000000});
            f.append({"sbMaxNodeIdx", "QSpinBox", "cell", second});
            continue;
        }
        f.append({names[1], "QPushButton", "text", QString()});
        f.append({names[1], "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()});
        f.append({names[1], "QPushButton", "sizePolicy",
                  FormHarness::policy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed)});
        f.append({names[1], "QPushButton", "flat", false});
        f.append({names[1], "QPushButton", "cell", second});
    }
    f.append({"label_5", "QLabel", "layoutName", "gridLayout"});
    f.append({"label_5", "QLabel", "layoutOrder", order});
    return f;
}

} // namespace ArcGroup
