/*
 * Creates the one shared table of shell hooks on its first use.
 */
#include "ShellContributions.h"

ShellContributions& ShellContributions::instance()
{
    static ShellContributions contributions;
    return contributions;
}
