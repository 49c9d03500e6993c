/*
 * Gives out the one AppEvents object, created on first use.
 */
#include "core/AppEvents.h"

AppEvents& AppEvents::Instance() {
    static AppEvents events;
    return events;
}
