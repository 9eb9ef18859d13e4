#include "attemptlogwindow.h"

#include "attemptchart.h"
#include "attemptlog/attemptcsv.h"
#include "attemptlog/attemptlog.h"
#include "attemptlog/attemptstatistics.h"
#include "attempttablemodel.h"
#include "durationtext.h"
#include "toolkit/notifier.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

namespace tavesko {

// The table, telling whether a note is being typed in it.
class AttemptTable final : public QTableView {
public:
    using QTableView::QTableView;
    bool isEditing() const { return state() == EditingState; }
};

namespace {

constexpr std::array<LogText, AttemptTableModel::ColumnCount> ColumnTexts{
    LogText::ColumnBegan,  LogText::ColumnLength,   LogText::ColumnUsed,
    LogText::ColumnResult, LogText::ColumnOvertime, LogText::ColumnNote};

QString optionalDuration(const std::optional<double>& seconds)
{
    return seconds ? durationText(*seconds) : QStringLiteral("\u2014");
}

// A file under the user's home folder as the user writes it there: "~/.local/share/...".
QString shownPath(const QString& path)
{
    const QString home = QDir::homePath() + QLatin1Char('/');
    if (QDir::separator() == QLatin1Char('/') && path.startsWith(home))
        return QStringLiteral("~/") + path.mid(home.size());
    return QDir::toNativeSeparators(path);
}

QPushButton* namedButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

AttemptLogWindow::AttemptLogWindow(AttemptLogWindowServices services, int LanguageFlag,
                                   QWidget* owner)
    : QWidget(owner, Qt::Window)
    , m_services(std::move(services))
    , m_status(m_services.log.status())
{
    setObjectName(QStringLiteral("frmRegistro"));
    createControls();
    connectEvents();
    language(LanguageFlag);
    resize(720, 620);
}

AttemptLogWindow::~AttemptLogWindow() = default;

void AttemptLogWindow::createControls()
{
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("lblEstado"));
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setForegroundRole(QPalette::BrightText);
    m_statusLabel->setAutoFillBackground(true);
    m_statusLabel->setBackgroundRole(QPalette::Dark);
    m_statusLabel->setMargin(6);
    m_placeLabel = new QLabel(this);
    m_placeLabel->setObjectName(QStringLiteral("lblLugar"));
    m_placeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_model = new AttemptTableModel(this);
    m_table = new AttemptTable(this);
    m_table->setObjectName(QStringLiteral("tblIntentos"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::SelectedClicked);
    m_table->verticalHeader()->hide();
    // Fixed row heights: the table never measures ten thousand rows.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_deleteButton = namedButton("cmdBorrar", this);
    m_clearButton = namedButton("cmdVaciar", this);
    m_exportButton = namedButton("cmdExportar", this);

    m_dayLabel = new QLabel(this);
    m_dayLabel->setObjectName(QStringLiteral("lblDia"));
    m_days = new QComboBox(this);
    m_days->setObjectName(QStringLiteral("cboDia"));
    m_days->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_dayLabel->setBuddy(m_days);
    m_dayStatistics = new QLabel(this);
    m_dayStatistics->setObjectName(QStringLiteral("lblEstadisticasDia"));
    m_allStatistics = new QLabel(this);
    m_allStatistics->setObjectName(QStringLiteral("lblEstadisticasTodo"));
    m_chart = new AttemptChart(this);
    m_chart->setObjectName(QStringLiteral("picGrafico"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_deleteButton);
    buttons->addWidget(m_clearButton);
    buttons->addStretch();
    buttons->addWidget(m_exportButton);
    auto* day = new QHBoxLayout;
    day->addWidget(m_dayLabel);
    day->addWidget(m_days);
    day->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_statusLabel);
    layout->addWidget(m_table, 3);
    layout->addLayout(buttons);
    layout->addLayout(day);
    layout->addWidget(m_dayStatistics);
    layout->addWidget(m_allStatistics);
    layout->addWidget(m_chart, 2);
    layout->addWidget(m_placeLabel);
    showStatus(m_status);
}

void AttemptLogWindow::connectEvents()
{
    AttemptLog& log = m_services.log;
    connect(&log, &AttemptLog::attemptsLoaded, this, &AttemptLogWindow::showAttempts);
    connect(&log, &AttemptLog::statusChanged, this, &AttemptLogWindow::showStatus);
    // A hidden window reads the log when it is shown again, not at every change.
    connect(&log, &AttemptLog::changed, this, [this] {
        if (isVisible())
            m_services.log.requestAttempts();
    });
    connect(m_model, &AttemptTableModel::noteEdited, &log, &AttemptLog::setNote);
    connect(m_table->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        if (std::exchange(m_reloadDue, false))
            m_services.log.requestAttempts();
    });
    connect(m_deleteButton, &QPushButton::clicked, this, &AttemptLogWindow::deleteSelected);
    connect(m_clearButton, &QPushButton::clicked, this, &AttemptLogWindow::clearAll);
    connect(m_exportButton, &QPushButton::clicked, this, &AttemptLogWindow::exportCsv);
    connect(m_days, &QComboBox::currentIndexChanged, this, &AttemptLogWindow::showDay);
}

void AttemptLogWindow::language(int LanguageFlag)
{
    m_texts.clear();
    for (const TextOf<LogText>& entry : logTexts(LanguageFlag))
        m_texts.insert(entry.target, entry.text);

    setWindowTitle(text(LogText::WindowTitle));
    QStringList headers;
    for (LogText column : ColumnTexts)
        headers << text(column);
    m_model->setHeaders(headers);
    QHash<AttemptResult, QString> results;
    for (const AttemptResultRow& row : AttemptResultTable)
        results.insert(row.result, text(resultText(row.result)));
    m_model->setResultWords(results);
    m_chart->setResultWords(results);
    m_chart->setLengthWord(text(LogText::ColumnLength).toLower());

    m_table->setAccessibleName(text(LogText::Table));
    m_chart->setAccessibleName(text(LogText::Chart));
    m_chart->setToolTip(text(LogText::Chart));
    const std::pair<QPushButton*, LogText> buttons[] = {{m_deleteButton, LogText::DeleteSelected},
                                                        {m_clearButton, LogText::ClearAll},
                                                        {m_exportButton, LogText::Export}};
    for (const auto& [button, target] : buttons) {
        button->setText(text(target));
        button->setAccessibleName(QString(text(target)).remove(QLatin1Char('&')));
    }
    fitColumns();
    m_dayLabel->setText(text(LogText::Day));
    m_dayLabel->setAccessibleName(QString(text(LogText::Day)).remove(QLatin1Char('&')));
    m_days->setAccessibleName(m_dayLabel->accessibleName());
    m_placeLabel->setText(text(LogText::Place).arg(shownPath(m_services.log.path())));
    m_placeLabel->setAccessibleName(m_placeLabel->text());
    showStatus(m_status);
    showDay();
}

// Wide enough for the longest figure or word of each column and for its heading, measured on
// sample texts: the table never measures ten thousand rows.
void AttemptLogWindow::fitColumns()
{
    const QFontMetrics metrics(m_table->font());
    const QFontMetrics heading(m_table->horizontalHeader()->font());
    int widestResult = 0;
    for (const AttemptResultRow& row : AttemptResultTable)
        widestResult
            = std::max(widestResult, metrics.horizontalAdvance(text(resultText(row.result))));
    const std::array<int, AttemptTableModel::Note> samples{
        metrics.horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")),
        metrics.horizontalAdvance(QStringLiteral("00:00:00")),
        metrics.horizontalAdvance(QStringLiteral("00:00:00.0")), widestResult,
        metrics.horizontalAdvance(QStringLiteral("00:00:00.0"))};
    for (std::size_t column = 0; column < samples.size(); ++column) {
        const int width
            = std::max(samples[column], heading.horizontalAdvance(text(ColumnTexts[column])));
        m_table->setColumnWidth(static_cast<int>(column), width + 24);
    }
}

QString AttemptLogWindow::text(LogText target) const
{
    return m_texts.value(target);
}

void AttemptLogWindow::showAndReload()
{
    show();
    raise();
    activateWindow();
    m_services.log.requestAttempts();
}

void AttemptLogWindow::showAttempts(const QList<Attempt>& attempts)
{
    // A note being typed would be lost with the table's rows: the change waits for its end.
    if (m_table->isEditing()) {
        m_reloadDue = true;
        return;
    }
    m_model->setAttempts(attempts);
    fillDays();
    showDay();
}

void AttemptLogWindow::showStatus(const AttemptLogStatus& status)
{
    m_status = status;
    QStringList lines;
    if (!status.readable && status.movedAsideTo.isEmpty())
        lines << text(LogText::UnreadableLeft);
    else if (!status.readable)
        lines << text(LogText::Unreadable).arg(shownPath(status.movedAsideTo));
    if (!status.writable)
        lines << text(LogText::Unwritable);
    // What the log cannot keep is refused, the line above saying why; the export still works.
    m_model->setNotesEditable(status.writable);
    m_deleteButton->setEnabled(status.writable);
    m_clearButton->setEnabled(status.writable);
    m_statusLabel->setText(lines.join(QLatin1Char('\n')));
    m_statusLabel->setAccessibleName(m_statusLabel->text());
    m_statusLabel->setVisible(!lines.isEmpty());
}

// The days that have attempts, newest first; the day shown stays if it still has any.
void AttemptLogWindow::fillDays()
{
    const QDate shown = m_days->currentData().toDate();
    const QSignalBlocker quiet(m_days);
    m_days->clear();
    QDate previous;
    for (const Attempt& attempt : m_model->attempts()) {
        const QDate day = attempt.began.date();
        if (day == previous)
            continue;
        previous = day;
        m_days->addItem(day.toString(Qt::ISODate), day);
    }
    const int kept = m_days->findData(shown);
    m_days->setCurrentIndex(kept >= 0 ? kept : 0);
}

void AttemptLogWindow::showDay()
{
    const QDate day = m_days->currentData().toDate();
    QList<Attempt> ofTheDay;
    for (const Attempt& attempt : m_model->attempts())
        if (attempt.began.date() == day)
            ofTheDay << attempt;
    m_chart->setAttempts(ofTheDay);
    m_dayStatistics->setText(statisticsText(LogText::DayStatistics, day));
    m_allStatistics->setText(statisticsText(LogText::AllStatistics, std::nullopt));
    m_dayStatistics->setAccessibleName(m_dayStatistics->text());
    m_allStatistics->setAccessibleName(m_allStatistics->text());
}

QString AttemptLogWindow::statisticsText(LogText which, std::optional<QDate> day) const
{
    const AttemptStatistics figures = statisticsOf(m_model->attempts(), day);
    return text(which).arg(text(LogText::Statistics)
                               .arg(figures.attempts)
                               .arg(figures.inTime)
                               .arg(optionalDuration(figures.medianUsedSeconds),
                                    optionalDuration(figures.bestUsedSeconds)));
}

void AttemptLogWindow::deleteSelected()
{
    QList<qint64> ids;
    for (const QModelIndex& row : m_table->selectionModel()->selectedRows())
        ids << m_model->attempts().at(row.row()).id;
    if (!ids.isEmpty())
        m_services.log.remove(ids);
}

void AttemptLogWindow::clearAll()
{
    if (m_services.notifier.confirm(this, text(LogText::ConfirmClear), windowTitle()))
        m_services.log.clear();
}

void AttemptLogWindow::exportCsv()
{
    if (!m_services.chooseExportFile)
        return;
    const QString path = m_services.chooseExportFile(this, text(LogText::ExportTitle),
                                                     QStringLiteral("tavesko-attempts.csv"));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly)
                         && file.write(attemptsToCsv(m_model->attempts())) >= 0 && file.commit();
    if (!written)
        m_services.notifier.messageBox(
            this, text(LogText::ExportFailed).arg(QDir::toNativeSeparators(path)), windowTitle());
}

} // namespace tavesko
