/*
 * Keeps the modification count and the base pixel size in process-wide variables, and turns
 * plug-in calls into signals of one shared HostEvents object.
 */
#include "hostevents.h"
#include "mainui.h"
#include "openhelp.h"

namespace {
int g_modifications = 0;
int g_pixelSize = 14;
} // namespace

HostEvents* HostEvents::instance()
{
    static HostEvents events;
    return &events;
}

void MainUI::documentWasModified()
{
    // Counted before the signal, so slots receive the new total.
    ++g_modifications;
    emit HostEvents::instance()->documentModified(g_modifications);
}

int MainUI::pixelSize()
{
    return g_pixelSize;
}

int MainUI::modificationCount()
{
    return g_modifications;
}

void MainUI::resetModificationCount()
{
    g_modifications = 0;
}

void MainUI::setPixelSize(int size)
{
    g_pixelSize = size;
}

void openHelp(QString topic, QString second)
{
    emit HostEvents::instance()->helpRequested(topic, second);
}
