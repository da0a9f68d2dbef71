#pragma once

#include <QMainWindow>

class PluginHost;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

// The palette of action types and the chosen action's parameter panel.
class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HostWindow(const PluginHost& host);

private:
    void showPanel(QTreeWidgetItem* item);
    void showHelp();

    const PluginHost& m_host;
    QTreeWidget* m_palette;
    QScrollArea* m_panelArea;
    int m_current = -1; // catalogue position of the shown type
};
