// The host program: loads the plug-in, lists, renders, dumps, saves and loads its
// action types, or shows them in a window.
#include "graphdocument.h"
#include "hostwindow.h"
#include "pluginhost.h"
#include "widgetdump.h"

#include <actionitem.h>
#include <hostevents.h>
#include <updateclasswidget.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLayout>
#include <QTabWidget>
#include <QTextStream>
#include <cstdio>
#include <memory>

namespace {

// Built on first use and kept until exit. Text is buffered, so its order against other writers to
// stdout holds only after a flush; what is left over is written when the stream is destroyed.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// A variable that is set but empty counts as unset. QT_QPA_PLATFORM counts as a display too, so
// that main leaves a platform the user has chosen alone.
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void list(const PluginHost& host)
{
    for (const CatalogueEntry& entry : host.catalogue()) {
        ActionItem* action = entry.prototype.get();
        out() << entry.index << '\t' << action->getTypeName() << '\t'
              << action->getGroups().join(QLatin1Char(',')) << '\t';
        // The help topic is what showHelp hands to the host.
        QString topic;
        // The lambda runs while showHelp emits the signal, so topic is filled by the time it is
        // printed. It holds a reference to topic, so the connection must be gone before this pass
        // ends, or the next action's signal would write to a dead string. Without a signal the
        // column stays empty.
        auto connection = QObject::connect(HostEvents::instance(), &HostEvents::helpRequested,
                                           [&topic](const QString& t) { topic = t; });
        action->showHelp();
        QObject::disconnect(connection);
        out() << topic << '\n';
    }
}

// The panel of entry, shown off screen so that layouts have placed every widget.
// designedSize, if given, receives the size the form's set-up gave it.
std::unique_ptr<UpdateClassWidget> panelOf(const CatalogueEntry& entry,
                                           QSize* designedSize = nullptr)
{
    std::unique_ptr<UpdateClassWidget> panel(entry.prototype->createWidget(nullptr));
    if (panel) {
        // Read before show(), since showing the panel lets its layout resize the form. The form is
        // taken to be the first item of the panel's layout; without one the size is the invalid -1
        // by -1, which has no effect on expandedTo in render.
        if (designedSize) {
            QLayoutItem* item = panel->layout() ? panel->layout()->itemAt(0) : nullptr;
            *designedSize = item && item->widget() ? item->widget()->size() : QSize();
        }
        // With this attribute show() makes the panel visible to Qt and runs its layouts, but puts
        // no window on the screen. processEvents then handles the posted layout requests before a
        // caller measures or grabs the panel.
        panel->setAttribute(Qt::WA_DontShowOnScreen);
        panel->show();
        QCoreApplication::processEvents();
    }
    return panel;
}

// The further pages of the panel's tab widgets, as "pages/<base>_<page>.png" (with the tab
// widget's name when the panel shows several), so that what sits behind the first page can
// be looked at too.
bool renderPages(UpdateClassWidget* panel, const QString& dirName, const QString& base)
{
    QList<QTabWidget*> shown;
    // The search covers the whole subtree, so tab widgets nested in pages turn up too; isVisibleTo
    // drops those behind a page that is not current. The list is complete before a page is
    // switched, because switching changes what is visible.
    for (QTabWidget* tabs : panel->findChildren<QTabWidget*>()) {
        if (tabs->isVisibleTo(panel) && tabs->count() > 1)
            shown.append(tabs);
    }
    if (shown.isEmpty())
        return true;
    const QDir pages(QDir(dirName).filePath(QStringLiteral("pages")));
    if (!QDir().mkpath(pages.path())) {
        err() << "cannot create " << pages.path() << '\n';
        return false;
    }
    bool ok = true;
    for (QTabWidget* tabs : shown) {
        const int first = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            // This page is already in the picture that render saved. With three tabs, page 0
            // showing and base "03_Foo", the loop writes 03_Foo_1.png and 03_Foo_2.png.
            if (i == first)
                continue;
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            const QString name =
                shown.size() > 1
                    ? QStringLiteral("%1_%2_%3.png").arg(base, tabs->objectName()).arg(i)
                    : QStringLiteral("%1_%2.png").arg(base).arg(i);
            if (!panel->grab().save(pages.filePath(name))) {
                err() << "cannot render " << pages.filePath(name) << '\n';
                ok = false;
            }
        }
        // Put back the first page, so that the pictures of the next tab widget differ from the
        // main one in that widget alone.
        tabs->setCurrentIndex(first);
    }
    return ok;
}

// A picture that fails makes the result false but does not stop the others; only a directory that
// cannot be made ends the run at once.
bool render(const PluginHost& host, const QString& dirName)
{
    QDir dir;
    if (!dir.mkpath(dirName)) {
        err() << "cannot create " << dirName << '\n';
        return false;
    }
    bool ok = true;
    for (const CatalogueEntry& entry : host.catalogue()) {
        QSize designed;
        std::unique_ptr<UpdateClassWidget> panel = panelOf(entry, &designed);
        // Large enough to show the whole form, not only the host's default panel size.
        if (panel) {
            // expandedTo takes the larger width and the larger height separately: 400x300 with a
            // designed 520x260 and a hint of 450x310 gives 520x310.
            panel->resize(panel->size().expandedTo(designed).expandedTo(panel->sizeHint()));
            QCoreApplication::processEvents();
        }
        // Index 3 of type Foo becomes 03_Foo.png. The padding keeps the files in catalogue order
        // when sorted by name, up to index 99.
        const QString file =
            QDir(dirName).filePath(QStringLiteral("%1_%2.png")
                                       .arg(entry.index, 2, 10, QLatin1Char('0'))
                                       .arg(QLatin1String(entry.prototype->getTypeName())));
        if (!panel || !panel->grab().save(file)) {
            err() << "cannot render " << file << '\n';
            ok = false;
            continue;
        }
        // The call stands left of && so that the pages are still rendered after an earlier
        // failure.
        ok = renderPages(panel.get(), dirName, QFileInfo(file).completeBaseName()) && ok;
    }
    return ok;
}

bool dump(const PluginHost& host, const QString& type)
{
    const CatalogueEntry* entry = host.find(type);
    if (!entry) {
        err() << "unknown type " << type << '\n';
        return false;
    }
    // The dump reports geometry and visibility, so it needs a panel that has been shown and laid
    // out, not one fresh from createWidget.
    std::unique_ptr<UpdateClassWidget> panel = panelOf(*entry);
    if (!panel) {
        err() << "no panel for " << type << '\n';
        return false;
    }
    out() << QJsonDocument(dumpWidgetTree(panel.get())).toJson(QJsonDocument::Indented);
    return true;
}

// Takes "--plugin PATH" (or "--plugin=PATH") out of argv: QGuiApplication would
// read it as one of its own platform plug-in options, and drop it unheard when it
// comes last. given tells an empty path from none; missing names an option that
// has no path after it.
QString takePluginArgument(int& argc, char** argv, bool* given, QString* missing)
{
    QString path;
    *given = false;
    // argv is compacted in place: kept is the next free slot and never runs ahead of i, so no
    // unread argument is overwritten. "host --plugin a.so --list" ends as "host --list" with argc
    // 2.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--plugin" || arg == "-plugin") {
            if (i + 1 == argc) {
                *missing = QString::fromLatin1(arg);
                break;
            }
            // If the option is repeated, the last path wins. The ++i consumes the path, so it is
            // not copied to the kept arguments.
            path = QString::fromLocal8Bit(argv[++i]);
            *given = true;
        } else if (arg.startsWith("--plugin=")) {
            // 9 is the length of "--plugin=". With nothing after the sign the path is empty but
            // given is true, which main reports as an error instead of falling back to the
            // default.
            path = QString::fromLocal8Bit(arg.mid(9));
            *given = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    // argc is a reference, so the caller sees the shorter list, and argv keeps the closing null
    // pointer that C programs expect.
    argc = kept;
    argv[argc] = nullptr;
    return path;
}

// Null until qInstallMessageHandler has returned, hence the check in messageHandler.
QtMessageHandler previousMessageHandler = nullptr;

// The offscreen platform says this for every panel it shows; it is no news to the user.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
}

} // namespace

// Returns 1 when a mode fails or the --plugin value is missing, and 2 when the plug-in path is
// empty or cannot be loaded. The handler, the argv clean-up and the platform choice must come
// before QApplication, whose constructor reads argv and the environment.
int main(int argc, char* argv[])
{
    previousMessageHandler = qInstallMessageHandler(messageHandler);
    bool pluginGiven = false;
    QString pluginMissing;
    const QString pluginArgument = takePluginArgument(argc, argv, &pluginGiven, &pluginMissing);
    // The command-line modes need no display.
    const bool commandLineMode = argc > 1 || !pluginMissing.isEmpty();
    if (commandLineMode && !hasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brivanto-host"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Loads the Brivanto plug-in and shows its action types."));
    parser.addHelpOption();
    // The value was already taken out of argv; the option is declared here so that --help lists
    // it.
    const QCommandLineOption pluginOption(QStringLiteral("plugin"),
                                          QStringLiteral("The plug-in file to load."),
                                          QStringLiteral("PATH"));
    const QCommandLineOption listOption(
        QStringLiteral("list"),
        QStringLiteral("List the action types: index, type, groups, help topic."));
    const QCommandLineOption renderOption(QStringLiteral("render"),
                                          QStringLiteral("Write a PNG of every panel."),
                                          QStringLiteral("DIR"));
    const QCommandLineOption dumpOption(
        QStringLiteral("dump"), QStringLiteral("Print the widget tree of a type's panel as JSON."),
        QStringLiteral("TYPE"));
    const QCommandLineOption saveOption(
        QStringLiteral("save"), QStringLiteral("Write a graph document with one action per type."),
        QStringLiteral("FILE"));
    const QCommandLineOption loadOption(QStringLiteral("load"),
                                        QStringLiteral("Rebuild every action of a graph document."),
                                        QStringLiteral("FILE"));
    parser.addOptions({pluginOption, listOption, renderOption, dumpOption, saveOption, loadOption});
    // Prints the help or a complaint about an unknown option and exits by itself, so in those
    // cases the plug-in is not loaded.
    parser.process(app);

    if (!pluginMissing.isEmpty()) {
        // As the parser words it for the other options.
        err() << QCoreApplication::applicationName() << ": Missing value after '" << pluginMissing
              << "'.\n";
        return 1;
    }
    if (pluginGiven && pluginArgument.isEmpty()) {
        err() << "--plugin: the path is empty\n";
        return 2;
    }
    PluginHost host;
    if (!host.load(pluginGiven ? pluginArgument : PluginHost::defaultPluginPath())) {
        err() << host.errorString() << '\n';
        return 2;
    }

    // Several modes may be combined. They run in the order below, whatever their order on the
    // command line, and one failure does not keep the later ones from running.
    bool ok = true;
    bool didSomething = false;
    if (parser.isSet(listOption)) {
        list(host);
        didSomething = true;
    }
    if (parser.isSet(renderOption)) {
        ok = render(host, parser.value(renderOption)) && ok;
        didSomething = true;
    }
    if (parser.isSet(dumpOption)) {
        ok = dump(host, parser.value(dumpOption)) && ok;
        didSomething = true;
    }
    if (parser.isSet(saveOption)) {
        out().flush(); // what is listed comes first when saving to /dev/stdout
        QString error;
        if (!GraphDocument::save(host, parser.value(saveOption), &error)) {
            err() << error << '\n';
            ok = false;
        }
        didSomething = true;
    }
    if (parser.isSet(loadOption)) {
        QString error;
        QStringList report;
        // The report is printed even if loading failed, ahead of the error.
        const bool loaded = GraphDocument::load(host, parser.value(loadOption), &report, &error);
        for (const QString& line : report)
            out() << line << '\n';
        if (!loaded) {
            err() << error << '\n';
            ok = false;
        }
        didSomething = true;
    }
    if (didSomething) {
        out().flush();
        return ok ? 0 : 1;
    }

    // Reached without a mode option. On the offscreen platform nobody could see or close the
    // window and exec() would not end, so the list is printed instead.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        list(host);
        return 0;
    }
    // The window keeps a reference to host. Being declared later, it is destroyed first.
    HostWindow window(host);
    window.show();
    return app.exec();
}
