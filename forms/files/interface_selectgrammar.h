#pragma once

#include "ui_interface_selectgrammar.h"

#include <QDialog>
#include <QString>

class MessageListModel;
class QSortFilterProxyModel;

// Lets the user pick an EDIFACT or X12 message type behind a filter. The answer is a
// one-element XML text naming the envelope of the chosen type.
class Interface_SelectGrammar : public QDialog {
    Q_OBJECT
public:
    explicit Interface_SelectGrammar(QWidget* parent);
    // Offers the message types of another list than the shipped one.
    Interface_SelectGrammar(QWidget* parent, const QString& listPath);
    ~Interface_SelectGrammar() override;

    // Null until a button is used: "" after Cancel, the XML text after Ok.
    QString selectedGrammar;

    // The answer for a message family; the family is escaped, so any text gives
    // well-formed XML.
    static QString grammarText(const QString& family);

private slots:
    void on_pbOk_clicked();
    void on_pbCancel_clicked();
    void on_leFilter_textChanged(const QString& text);

private:
    Ui::Interface_SelectGrammar ui;
    MessageListModel* model;      // child of the dialog
    QSortFilterProxyModel* proxy; // owned
};
