#include "viewutils/SlideyAnimator.h"

#include <algorithm>

SlideyAnimator::SlideyAnimator(QWidget* shell, const QRect& target, int direction, bool opening)
    : m_shell(shell), m_target(target), m_direction(direction), m_opening(opening)
{
}

QRect SlideyAnimator::outerBounds(const QWidget* shell)
{
    return shell->frameGeometry();
}

QMargins SlideyAnimator::frameMargins(const QWidget* shell)
{
    if (!shell->isVisible())
        return QMargins();
    const QRect inner = shell->geometry();
    const QRect frame = shell->frameGeometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

void SlideyAnimator::applyOuterBounds(QWidget* shell, const QRect& outer)
{
    QRect inner = outer.marginsRemoved(frameMargins(shell));
    if (inner.height() < 1)
        inner.setHeight(1);
    if (inner.width() < 1)
        inner.setWidth(1);
    shell->setGeometry(inner);
}

void SlideyAnimator::startRising()
{
    if (!m_shell)
        return;
    const QRect strip(m_target.x(), m_target.y() + m_target.height(), m_target.width(), 0);
    m_bounds = strip;
    applyOuterBounds(m_shell, strip);
    m_shell->show();
}

bool SlideyAnimator::isFinished() const
{
    if (!m_shell)
        return true;
    if (m_opening && m_direction == UP)
        return m_bounds && m_bounds->y() <= m_target.y();
    if (!m_opening && m_direction == RIGHT)
        return m_bounds && m_bounds->width() <= 10;
    if (!m_opening && m_direction == DOWN)
        return m_bounds && m_bounds->height() <= 0;
    return true;
}

void SlideyAnimator::step()
{
    if (!m_shell)
        return;
    if (!m_bounds)
        m_bounds = outerBounds(m_shell);
    QRect r = *m_bounds;
    if (m_opening && m_direction == UP) {
        const int grow = std::min(MAX_STEP, std::max(0, m_target.height() - r.height()));
        const int rise = std::min(MAX_STEP, std::max(0, r.y() - m_target.y()));
        r.setHeight(r.height() + grow);
        r.moveTop(r.y() - rise);
    } else if (!m_opening && m_direction == DOWN) {
        const int shrink = std::min(MAX_STEP, r.height());
        r.moveTop(r.y() + shrink);
        r.setHeight(r.height() - shrink);
        if (r.height() <= 0) {
            m_bounds = r;
            m_shell->close();
            return;
        }
    } else if (!m_opening && m_direction == RIGHT) {
        const int shrink = std::min(MAX_STEP, r.width());
        r.moveLeft(r.x() + shrink);
        r.setWidth(r.width() - shrink);
        if (r.width() <= 0) {
            m_bounds = r;
            m_shell->close();
            return;
        }
    }
    m_bounds = r;
    applyOuterBounds(m_shell, r);
}
