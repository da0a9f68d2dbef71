/*
 * Shows the catalogue's actions in a tree, grouped by name, beside a scroll area holding the panel
 * of the chosen one. Each action item carries its catalogue position; showPanel reads it back,
 * keeps it in m_current and asks that prototype for a widget, and showHelp uses the same position.
 * Help requests and modification counts come back through the HostEvents instance.
 */
#include "hostwindow.h"

#include "pluginhost.h"

#include <actionitem.h>
#include <hostevents.h>
#include <updateclasswidget.h>

#include <QAction>
#include <QMap>
#include <QMessageBox>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

HostWindow::HostWindow(const PluginHost& host) : m_host(host)
{
    setWindowTitle(QStringLiteral("Brivanto host"));
    auto* splitter = new QSplitter(this);
    m_palette = new QTreeWidget(splitter);
    m_palette->setHeaderLabel(QStringLiteral("Actions"));
    m_panelArea = new QScrollArea(splitter);
    m_panelArea->setWidgetResizable(true);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    QMap<QString, QTreeWidgetItem*> groups;
    const auto& catalogue = host.catalogue();
    for (int i = 0; i < int(catalogue.size()); ++i) {
        ActionItem* prototype = catalogue[size_t(i)].prototype.get();
        QStringList keys = prototype->getGroups();
        if (keys.isEmpty())
            keys.append(QStringLiteral("(no group)"));
        // An action in several groups gets an item under each, all with the same catalogue
        // position.
        for (const QString& key : keys) {
            // A reference to the map's slot: a new key starts as null, and the item created below
            // is stored through it.
            QTreeWidgetItem*& group = groups[key];
            if (!group)
                group = new QTreeWidgetItem(QStringList(key));
            auto* item =
                new QTreeWidgetItem(group, QStringList(QLatin1String(prototype->getTypeName())));
            item->setIcon(0, QIcon(prototype->getIcon()));
            item->setData(0, Qt::UserRole, i);
        }
    }
    // QMap orders its values by key, so the groups appear sorted by name.
    m_palette->addTopLevelItems(groups.values());
    m_palette->expandAll();
    // Connected after the tree is filled, so filling it cannot open a panel.
    connect(m_palette, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { showPanel(item); });

    QToolBar* tools = addToolBar(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("Help"), this, &HostWindow::showHelp);
    connect(HostEvents::instance(), &HostEvents::helpRequested, this, [this](const QString& topic) {
        QMessageBox::information(this, QStringLiteral("Help"),
                                 topic.isEmpty() ? QStringLiteral("This action has no help topic.")
                                                 : QStringLiteral("Help topic: %1").arg(topic));
    });
    connect(HostEvents::instance(), &HostEvents::documentModified, this, [this](int count) {
        statusBar()->showMessage(QStringLiteral("Document modified (%1)").arg(count));
    });
    resize(1100, 700);
}

void HostWindow::showPanel(QTreeWidgetItem* item)
{
    const QVariant position = item ? item->data(0, Qt::UserRole) : QVariant();
    // Group headings carry no position, so selecting one keeps the current panel and help target.
    if (!position.isValid())
        return;
    m_current = position.toInt();
    ActionItem* prototype = m_host.catalogue()[size_t(m_current)].prototype.get();
    // The scroll area takes ownership of the new panel and deletes the previous one.
    m_panelArea->setWidget(prototype->createWidget(nullptr));
    statusBar()->showMessage(QLatin1String(prototype->getTypeName()));
}

void HostWindow::showHelp()
{
    // A negative position would turn into a huge index in the cast to size_t.
    if (m_current >= 0)
        m_host.catalogue()[size_t(m_current)].prototype->showHelp();
}
