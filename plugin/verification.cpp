/*
 * Exports, with C linkage, a pointer to static verification text.
 */
#include <pluginverification.h>

extern "C" Q_DECL_EXPORT const char* qt_plugin_query_verification_data()
{
    static const char text[] = BRIVANTO_PLUGIN_VERIFICATION_DATA;
    return text;
}
