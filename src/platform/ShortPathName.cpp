/*
 * Gives back the path without looking at the file system.
 */
#include "ShortPathName.h"

QString ShortPathName::get(const QString& longPath)
{
    return longPath;
}
