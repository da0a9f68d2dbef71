#include "graphdocument.h"

#include "pluginhost.h"

#include <actionitem.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextCodec>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far above any graph document (this library writes 3 KB for all its types), and small
// enough to read and parse in memory at once.
constexpr qint64 maxDocumentSize = 16 * 1024 * 1024;

// 1-based line and column of offset in text.
QString placeOf(const QString& text, int offset)
{
    const int lineStart = text.lastIndexOf(QLatin1Char('\n'), offset - 1) + 1;
    return QStringLiteral("%1:%2")
        .arg(text.leftRef(offset).count(QLatin1Char('\n')) + 1)
        .arg(offset - lineStart + 1);
}

// The text of a document as an XML reader reads it: a byte-order mark decides the
// encoding, else the one the declaration names, else UTF-8.
bool decode(const QByteArray& bytes, QString* text, QString* reason)
{
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, nullptr);
    if (!codec) {
        static const QRegularExpression declaration(QStringLiteral(
            "^<\\?xml[^>]*?\\sencoding\\s*=\\s*([\"'])([A-Za-z][A-Za-z0-9._-]*)\\1"));
        const QRegularExpressionMatch match =
            declaration.match(QString::fromLatin1(bytes.left(bytes.indexOf('>') + 1)));
        const QByteArray name = match.hasMatch() ? match.captured(2).toLatin1() : "UTF-8";
        codec = QTextCodec::codecForName(name);
        if (!codec) {
            *reason = QStringLiteral("1:%1: the encoding %2 is not supported")
                          .arg(QString::number(match.capturedStart(2) + 1), QLatin1String(name));
            return false;
        }
    }
    QTextCodec::ConverterState state;
    *text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0) {
        const int at = state.invalidChars > 0
                           ? qMax(text->indexOf(QChar(QChar::ReplacementCharacter)), 0)
                           : text->size();
        *reason = QStringLiteral("%1: not valid %2 text")
                      .arg(placeOf(*text, at), QLatin1String(codec->name()));
        return false;
    }
    // No XML text holds one; a reader of C strings would drop what follows it.
    const int nul = text->indexOf(QChar(0));
    if (nul >= 0) {
        *reason = QStringLiteral("%1: a NUL character, which no XML document holds")
                      .arg(placeOf(*text, nul));
        return false;
    }
    return true;
}

// Written beside the old file and put in its place only when complete, so that a full
// disk or a size limit leaves the old file as it was. Unbuffered: a write that fails
// part-way shows here, and the next one gives the system's reason (Qt's buffer would
// report it nowhere and let commit go ahead).
bool replaceFile(const QString& fileName, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(fileName);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        written = n > 0;
        done += n;
    }
    if (!written || !file.commit()) {
        *reason = file.errorString();
        return false; // the temporary file goes with file
    }
    return true;
}

// While it lives, a reader that goes away makes a write fail with EPIPE instead of
// ending the program.
class IgnoredBrokenPipe {
public:
    IgnoredBrokenPipe()
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &m_previous);
    }
    ~IgnoredBrokenPipe() { sigaction(SIGPIPE, &m_previous, nullptr); }
    IgnoredBrokenPipe(const IgnoredBrokenPipe&) = delete;
    IgnoredBrokenPipe& operator=(const IgnoredBrokenPipe&) = delete;

private:
    struct sigaction m_previous = {};
};

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Writes all of bytes, retrying where a signal cut a write short; 0 or the errno.
int writeAll(int fd, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0)
            return EIO; // a device that takes nothing would keep the loop going
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Opens the node that is there, never creating, truncating or replacing one; a pipe
// waits for its reader as under a shell.
bool writeInPlace(const QString& fileName, const QByteArray& bytes, QString* reason)
{
    const IgnoredBrokenPipe ignored;
    int fd;
    do
        fd = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        *reason = systemReason(errno);
        return false;
    }
    // Swapped for a regular file since it was looked at: writing over its start would
    // leave the old tail behind.
    struct stat node = {};
    int failure = ::fstat(fd, &node) == 0 ? 0 : errno;
    if (!failure && S_ISREG(node.st_mode)) {
        ::close(fd);
        *reason = QStringLiteral("replaced by a regular file while saving");
        return false;
    }
    if (!failure)
        failure = writeAll(fd, bytes);
    // A device may report a failed write only when closed; the descriptor is gone
    // after close even then, so it is not retried.
    if (::close(fd) != 0 && !failure && errno != EINTR)
        failure = errno;
    if (failure) {
        *reason = systemReason(failure);
        return false;
    }
    return true;
}

QByteArray realPath(const QByteArray& path)
{
    char* resolved = ::realpath(path.constData(), nullptr);
    const QByteArray result(resolved);
    std::free(resolved);
    return result;
}

// "0", "3", "12": the names the system gives descriptors; -1 for any other.
int descriptorNumber(const QByteArray& name)
{
    if (name.isEmpty() || name.size() > 9 || (name.size() > 1 && name.front() == '0'))
        return -1;
    for (const char c : name) {
        if (c < '0' || c > '9')
            return -1;
    }
    return name.toInt();
}

// The descriptor of this program that fileName names, as /dev/stdout, /dev/fd/3 and
// /proc/self/fd/3 do, also behind further links; -1 for any other name. Followed one
// link at a time: the last link leads on to what the descriptor is open on, which is
// not where a save through the name should go.
int descriptorNamed(const QString& fileName)
{
    const QByteArray ownDescriptors = realPath("/proc/self/fd");
    if (ownDescriptors.isEmpty())
        return -1;
    QByteArray path = QFile::encodeName(fileName);
    for (int links = 0; links <= 40; ++links) { // the system gives up after 40 in a row
        const int slash = path.lastIndexOf('/');
        const QByteArray folder = realPath(slash < 0    ? QByteArray(".")
                                           : slash == 0 ? QByteArray("/")
                                                        : path.left(slash));
        if (folder.isEmpty())
            return -1;
        if (folder == ownDescriptors)
            return descriptorNumber(path.mid(slash + 1));
        char target[4096];
        const ssize_t n = ::readlink(path.constData(), target, sizeof target);
        if (n <= 0 || size_t(n) == sizeof target)
            return -1;
        path = target[0] == '/' ? QByteArray(target, int(n))
                                : folder + '/' + QByteArray(target, int(n));
    }
    return -1;
}

// Through the descriptor itself, left open: the write goes where whoever started the
// program pointed it, appending if it appends, after what the program wrote there
// already. Opening the name again would start at offset 0 without the append mode,
// and replacing what it leads to would leave the descriptor on a deleted file.
bool writeToDescriptor(int fd, const QByteArray& bytes, QString* reason)
{
    const IgnoredBrokenPipe ignored;
    // One the program opened for itself (Qt's own, all close-on-exec) was not given to
    // it: writing there would feed its event loop, not the user.
    const int flags = ::fcntl(fd, F_GETFD);
    int failure = flags < 0 ? errno : (flags & FD_CLOEXEC) ? EBADF : 0;
    if (!failure)
        failure = writeAll(fd, bytes);
    if (failure) {
        *reason = systemReason(failure);
        return false;
    }
    return true;
}

} // namespace

bool GraphDocument::save(const PluginHost& host, const QString& fileName, QString* error)
{
    DocumentStream out;
    writeText(out, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Graph>\n"));
    for (const CatalogueEntry& entry : host.catalogue())
        entry.prototype->save(out, QStringLiteral("  "));
    writeText(out, QStringLiteral("</Graph>\n"));
    const QByteArray bytes = documentText(out).toUtf8();

    // As a shell redirection would: a pipe, a device or a socket is written into, not
    // replaced, which would cut off its reader.
    QString reason;
    bool saved;
    const int fd = descriptorNamed(fileName);
    if (fd >= 0) {
        saved = writeToDescriptor(fd, bytes, &reason);
    } else {
        const QFileInfo info(fileName);
        saved = info.exists() && !info.isFile() && !info.isDir()
                    ? writeInPlace(fileName, bytes, &reason)
                    : replaceFile(fileName, bytes, &reason);
    }
    if (!saved)
        *error = QStringLiteral("%1: cannot save: %2").arg(fileName, reason);
    return saved;
}

bool GraphDocument::load(const PluginHost& host, const QString& fileName, QStringList* report,
                         QString* error)
{
    // Opening a pipe would wait for a writer, and a device can be endless.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile()) {
        *error = QStringLiteral("%1: not a regular file").arg(fileName);
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }
    const QByteArray bytes = file.read(maxDocumentSize + 1);
    if (bytes.size() > maxDocumentSize) {
        *error = QStringLiteral("%1: larger than %2 MB, too large for a graph document")
                     .arg(fileName, QString::number(maxDocumentSize / (1024 * 1024)));
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }

    QString text;
    QString reason;
    if (!decode(bytes, &text, &reason)) {
        *error = QStringLiteral("%1:%2").arg(fileName, reason);
        return false;
    }
    XMLResults results;
    const XMLNode graph = XMLNode::parse(text, QString(), &results, &reason);
    if (graph.isEmpty()) {
        const QString place = results.nLine > 0
                                  ? QStringLiteral(":%1:%2").arg(results.nLine).arg(results.nColumn)
                                  : QString();
        *error = QStringLiteral("%1%2: not a graph document: %3").arg(fileName, place, reason);
        return false;
    }
    if (graph.name() != QLatin1String("Graph")) {
        *error = QStringLiteral("%1: not a graph document: the root element is %2, not Graph")
                     .arg(fileName, graph.name());
        return false;
    }
    bool allRebuilt = true;
    for (int i = 0; i < graph.nChildNode(); ++i) {
        const XMLNode element = graph.getChildNode(i);
        const QString type = element.attribute(QStringLiteral("type"));
        if (element.name() != QLatin1String("Action")) {
            allRebuilt = false;
            report->append(QStringLiteral("%1\t%2\tnot rebuilt: %3 is not an action element")
                               .arg(QString::number(i), type, element.name()));
            continue;
        }
        const CatalogueEntry* entry = host.find(type);
        std::unique_ptr<ActionItem> action(entry ? entry->prototype->createFromXML(element, nullptr)
                                                 : nullptr);
        if (!action) {
            allRebuilt = false;
            report->append(
                QStringLiteral("%1\t%2\tnot rebuilt: unknown type").arg(QString::number(i), type));
            continue;
        }
        report->append(QStringLiteral("%1\t%2\trebuilt A=%3 B=%4 C=%5 D=%6")
                           .arg(entry->index)
                           .arg(QLatin1String(action->getTypeName()))
                           .arg(action->baseValueA)
                           .arg(action->baseValueB)
                           .arg(int(action->baseFlagC))
                           .arg(action->baseValueD));
    }
    if (!allRebuilt)
        *error = QStringLiteral("%1: some elements were not rebuilt").arg(fileName);
    return allRebuilt;
}
