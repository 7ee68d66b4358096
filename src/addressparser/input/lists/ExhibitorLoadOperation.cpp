/*
 * Runs the exhibitor load with default timeouts, passing on the caller's result and error list and
 * keeping the cut flag for wasCut().
 */
#include "ExhibitorLoadOperation.h"

#include "ExhibitorPageLoader.h"

void ExhibitorLoadOperation::run(ProgressMonitor& monitor)
{
    m_result = ExhibitorPageLoader::loadExhibitors(m_url, m_errors, monitor, HttpTimeouts(), &m_cut);
}
