/*
 * Lays out a small countdown window and keeps its two figures current. Starting a countdown turns
 * the length into an end time on the caller's clock, and each tick works out the time left from
 * that end time afresh, so late or missed ticks add no drift.
 */
#include "barewindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>
#include <utility>

namespace tavesko::bench {

namespace {

QLabel* figure(const QString& text, int left, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(QFont(QStringLiteral("Arial"), 36));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(left, 8, 64, 49);
    return label;
}

// Pads with zeros to at least two places: 7 gives 07, while 125 stays 125.
QString twoDigits(qint64 n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

BareWindow::BareWindow(Clock clock)
    : m_clock(std::move(clock))
{
    setWindowTitle(QStringLiteral("Bare"));
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About"));

    // The same client size and places as the countdown window, in pixels.
    auto* client = new QWidget(this);
    client->setFixedSize(200, 175);
    setCentralWidget(client);
    m_minutes = figure(QStringLiteral("05"), 24, client);
    m_seconds = figure(QStringLiteral("00"), 104, client);
    m_entry = new QLineEdit(QStringLiteral("300"), client);
    m_entry->setGeometry(144, 88, 41, 19);
    for (int i = 0; i < 4; ++i)
        (new QPushButton(client))->setGeometry(8 + 48 * i, 128, 41, 41);
    // Taken once the menu bar and client are in place, so the hint has room for both.
    setFixedSize(sizeHint());

    connect(m_entry, &QLineEdit::returnPressed, this,
            [this] { startCountdown(m_entry->text().toDouble()); });
    m_timer.setInterval(100);
    // A coarse timer may stray by 5 percent, which would blur the lag measured.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &BareWindow::tick);
}

void BareWindow::startCountdown(double seconds)
{
    // Set before tick(), which reads it; that call shows the first figures without waiting 100 ms.
    m_endTime = m_clock() + seconds;
    m_entry->setEnabled(false);
    tick();
    m_timer.start();
}

void BareWindow::tick()
{
    // Whole seconds left, rounded up, as most countdowns show them.
    const auto left = static_cast<qint64>(std::ceil(m_endTime - m_clock()));
    // With 61.2 s left, 62 is split into 01 and 02.
    m_minutes->setText(twoDigits(left / 60));
    m_seconds->setText(twoDigits(left % 60));
}

} // namespace tavesko::bench
