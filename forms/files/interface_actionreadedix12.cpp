#include "interface_actionreadedix12.h"

#include "grammarhintmodel.h"
#include "interface_selectgrammar.h"

#include <actions.h>
#include <xmlnode.h>

#include <QPointer>

Interface_ActionReadEDIX12::Interface_ActionReadEDIX12(QWidget* parent, ActionReadEDIX12* action)
    : QWidget(parent, Qt::WindowFlags()), action(action)
{
    ui.setupUi(this);
    hintModel = new GrammarHintModel();
    ui.treeView->setModel(hintModel);
    ui.treeView->setRootIsDecorated(false);
}

Interface_ActionReadEDIX12::~Interface_ActionReadEDIX12()
{
    ui.treeView->setModel(nullptr);
    delete hintModel;
}

char Interface_ActionReadEDIX12::envelopeOf(const QString& grammar)
{
    XMLResults results;
    const XMLNode node =
        XMLNode::parseString(wide(grammar), wide(QStringLiteral("Message")), &results);
    const QString fallback = QStringLiteral("E");
    const unsigned short* value =
        xmltoa(node.getAttribute(wide(QStringLiteral("envelope")), nullptr), wide(fallback));
    const QString envelope = QString::fromUtf16(reinterpret_cast<const char16_t*>(value)).toUpper();
    // An empty value, or one whose first letter does not fit in one byte, leaves no
    // letter to keep; it counts as EDIFACT, as a missing one does.
    if (envelope.isEmpty() || envelope.at(0).unicode() > 0xFF)
        return 'E';
    return envelope.at(0).toLatin1();
}

void Interface_ActionReadEDIX12::on_pbSelectGrammar_clicked()
{
    // The dialog lives on the heap: should the panel go while the dialog runs, the
    // panel deletes it as its child and neither is touched afterwards.
    QPointer<Interface_ActionReadEDIX12> self(this);
    QPointer<Interface_SelectGrammar> dialog = new Interface_SelectGrammar(this);
    dialog->exec();
    if (!self || !dialog)
        return;
    const QString grammar = dialog->selectedGrammar;
    delete dialog;
    if (grammar.isEmpty())
        return;

    ui.pteGrammar->setPlainText(grammar);
    const char envelope = envelopeOf(grammar);
    if (action)
        action->envelopeType = envelope;
    ui.stackedWidget->setCurrentIndex(envelope == 'E' ? 0 : 1);
}
