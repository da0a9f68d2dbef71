/*
 * Supplies the default behaviour of an action and the text helpers used to save one. Most of the
 * defaults answer with an empty or zero value. Saving builds UTF-16 text in a DocumentStream
 * through writeText, and clone() reads that text back through documentText to create the copy.
 */
#include "actionitem.h"

ActionItem::ActionItem(XMLNode node, GlobalParameters* globals)
    : m_node(std::move(node)), m_globals(globals)
{
}

ActionItem::~ActionItem() = default;

void ActionItem::addPinIn()
{
    ++m_pinsIn;
}

void ActionItem::addPinOut()
{
    ++m_pinsOut;
}

// The count stops at 0, so a surplus call has no effect.
void ActionItem::removePinIn()
{
    if (m_pinsIn > 0)
        --m_pinsIn;
}

void ActionItem::removePinOut()
{
    if (m_pinsOut > 0)
        --m_pinsOut;
}

QString ActionItem::toolTip() const
{
    // The cast is needed because getTypeName is not a const method.
    return QString::fromLatin1(const_cast<ActionItem*>(this)->getTypeName());
}

QStringList ActionItem::getFileTypes() const
{
    return {};
}

QStringList ActionItem::getKeywords() const
{
    return {};
}

QStringList ActionItem::getAlternativeNames() const
{
    return {};
}

// State that save() does not write is missing from the copy.
ActionItem* ActionItem::clone(GlobalParameters* globals)
{
    // A clone is what a save followed by a load gives.
    DocumentStream out;
    save(out, QString());
    const QString text = documentText(out);
    XMLNode element = XMLNode::parseString(wide(text));
    return createFromXML(element, globals);
}

char ActionItem::close()
{
    return 1;
}

void ActionItem::wakeAll() {}

float ActionItem::computeCompletion() const
{
    return 0.0f;
}

bool ActionItem::completionIn2Pass() const
{
    return false;
}

char ActionItem::canRunInParallel(QString, bool* canRun)
{
    if (canRun)
        *canRun = false;
    return 1;
}

char ActionItem::fullTableRequiredToComputeMetas(int, bool* required)
{
    if (required)
        *required = false;
    return 1;
}

QString ActionItem::getHDFile(int, bool)
{
    return QString();
}

quint64 ActionItem::getHDTime() const
{
    return 0;
}

void ActionItem::clearHDFile() {}

// Leaves the tag open, without its closing bracket, so the caller can add attributes and must
// close it. Version 1.5 is written as 1.50.
void ActionItem::saveAI(DocumentStream& out, QString indent, double version)
{
    writeText(out, indent + QLatin1String("<Action type=\"") +
                       escapeXml(QString::fromLatin1(getTypeName())) +
                       QLatin1String("\" version=\"") + QString::number(version, 'f', 2) +
                       QLatin1Char('"'));
}

void writeText(DocumentStream& out, const QString& s)
{
    // size() counts UTF-16 units, as write() does here, so a character made of two units stays
    // whole.
    out.write(reinterpret_cast<const unsigned short*>(s.utf16()), s.size());
}

QString documentText(const DocumentStream& out)
{
    const std::basic_string<unsigned short> text = out.str();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.data()), int(text.size()));
}

QString escapeXml(const QString& s)
{
    QString escaped = s.toHtmlEscaped(); // &, <, > and "
    // Must come after toHtmlEscaped, which would otherwise escape the ampersand of the new entity
    // again.
    escaped.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    return escaped;
}
