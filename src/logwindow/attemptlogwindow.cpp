#include "attemptlogwindow.h"

#include "attemptchart.h"
#include "attemptlog/attemptlog.h"
#include "attemptlog/attemptstatistics.h"
#include "attemptlog/roundcsv.h"
#include "attemptlog/trendsamples.h"
#include "attempttablemodel.h"
#include "attempttransfers.h"
#include "contest/roundpreset.h"
#include "durationtext.h"
#include "exportrangedialog.h"
#include "localday.h"
#include "problemdelegate.h"
#include "roundsortfiltermodel.h"
#include "roundtablemodel.h"
#include "setspage.h"
#include "solvingstatisticsview.h"
#include "splitschart.h"
#include "toolkit/notifier.h"
#include "trendspage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>

namespace tavesko {

// The table, telling whether a note is being typed in it, and finding its place again after its
// rows are read afresh. The rows in view stay in view when rows come above them, unless the view
// is at the top of the table, where the newest come into sight.
class AttemptTable final : public QTableView {
public:
    using QTableView::QTableView;
    // The view's state is protected, so only a subclass can tell this to the window.
    bool isEditing() const { return state() == EditingState; }

    void setModel(QAbstractItemModel* model) override
    {
        QTableView::setModel(model);
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this] { m_topBeforeInsert = topRow(); });
        // After the view's own handling of the rows, which this one follows.
        connect(model, &QAbstractItemModel::rowsInserted, this, [this] {
            if (m_topBeforeInsert.isValid())
                keepAtTop(m_topBeforeInsert);
        });
    }

    // The attempts chosen, by id, and the one at the top of the view when it is scrolled.
    struct Place {
        QSet<qint64> selected;
        std::optional<qint64> current;
        int currentColumn = 0;
        std::optional<qint64> top;
    };

    Place place() const
    {
        Place kept;
        for (const QModelIndex& row : selectionModel()->selectedRows())
            kept.selected.insert(idOf(row));
        if (currentIndex().isValid()) {
            kept.current = idOf(currentIndex());
            kept.currentColumn = currentIndex().column();
        }
        if (topRow().isValid())
            kept.top = idOf(topRow());
        return kept;
    }

    // Each attempt kept is looked up by its id: the rows of a long log are never gone through.
    void returnTo(const Place& kept)
    {
        const auto& attempts = static_cast<const AttemptTableModel&>(*model());
        const auto rowOf = [&attempts](qint64 id) {
            return attempts.rowOf(id);
        };
        QItemSelection selection;
        for (const qint64 id : kept.selected)
            if (const std::optional<int> row = rowOf(id))
                selection.select(model()->index(*row, 0),
                                 model()->index(*row, model()->columnCount() - 1));
        selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        if (const std::optional<int> row = kept.current ? rowOf(*kept.current) : std::nullopt)
            selectionModel()->setCurrentIndex(model()->index(*row, kept.currentColumn),
                                              QItemSelectionModel::NoUpdate);
        if (const std::optional<int> row = kept.top ? rowOf(*kept.top) : std::nullopt)
            keepAtTop(model()->index(*row, 0));
    }

private:
    // The row at the top of the view; none while the view is at the top of the table.
    QModelIndex topRow() const
    {
        if (verticalScrollBar()->value() == 0)
            return {};
        return indexAt(QPoint(0, 0));
    }

    void keepAtTop(const QModelIndex& row)
    {
        // The scroll bar learns its new range only when the rows are laid out.
        updateGeometries();
        scrollTo(row, PositionAtTop);
    }

    static qint64 idOf(const QModelIndex& index)
    {
        return index.siblingAtColumn(0).data(AttemptTableModel::IdRole).toLongLong();
    }

    QPersistentModelIndex m_topBeforeInsert;
};

namespace {

constexpr std::array<LogText, AttemptTableModel::ColumnCount> ColumnTexts{
    LogText::ColumnBegan,  LogText::ColumnLength,   LogText::ColumnUsed,
    LogText::ColumnResult, LogText::ColumnOvertime, LogText::ColumnProblem,
    LogText::ColumnGenre,  LogText::ColumnOutcome,  LogText::ColumnNote};

constexpr std::array<LogText, RoundTableModel::ColumnCount> RoundColumnTexts{
    LogText::ColumnPlace,  LogText::ColumnRound, LogText::ColumnBegan,
    LogText::ColumnPoints, LogText::ColumnUsed,  LogText::ColumnSplits};

// Between the main window's frame and this one's.
constexpr int PlacementGap = 8;

// A missing figure shows as a dash, so that it cannot be read as a duration of zero.
QString optionalDuration(const std::optional<double>& seconds)
{
    return seconds ? durationText(*seconds) : QStringLiteral("\u2014");
}

QList<TrendSample> samplesOf(const AttemptTableModel& model)
{
    QList<TrendSample> samples;
    samples.reserve(qsizetype(model.newestFirst().size()));
    for (const CompactAttempts::Slot slot : model.newestFirst())
        samples << trendSampleOf(model.attempts().at(slot));
    return samples;
}

// A file under the user's home folder as the user writes it there: "~/.local/share/...".
QString shownPath(const QString& path)
{
    const QString home = QDir::homePath() + QLatin1Char('/');
    if (QDir::separator() == QLatin1Char('/') && path.startsWith(home))
        return QStringLiteral("~/") + path.mid(home.size());
    return QDir::toNativeSeparators(path);
}

// The parent owns the button. Its caption stays empty until language sets it.
QPushButton* namedButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// A screen reader meets the log as a window of its own, as it meets the main window, not as a
// part of something else.
QAccessibleInterface* accessibleLogWindow(const QString& className, QObject* object)
{
    if (className != QLatin1String(AttemptLogWindow::staticMetaObject.className())
        || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

// The left edge of a window of the given width beside the owner's frame: on its right where the
// room allows, else on its left, else as far right as the room allows, over it.
int besideOwner(const QRect& owner, int width, const QRect& room)
{
    const int right = owner.right() + 1 + PlacementGap;
    if (right + width <= room.right() + 1)
        return right;
    const int left = owner.left() - PlacementGap - width;
    if (left >= room.left())
        return left;
    return std::max(room.left(), room.right() + 1 - width);
}

} // namespace

QString chooseFileToOpen(QWidget* owner, const QString& title, const QString& fileType)
{
    return QFileDialog::getOpenFileName(owner, title, QDir::homePath(), fileType);
}

bool runDialogModally(QDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

AttemptLogWindow::AttemptLogWindow(AttemptLogWindowServices services, int LanguageFlag,
                                   QWidget* owner)
    // A dialog's kind of window, which window systems keep above its owner (on X11 Qt marks only
    // those transient for it), an always-on-top main window included; with the buttons and the
    // size of a window of its own.
    : QWidget(owner, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_services(std::move(services))
    , m_status(m_services.log.status())
{
    static const bool accessibleAsWindow = [] {
        QAccessible::installFactory(&accessibleLogWindow);
        return true;
    }();
    Q_UNUSED(accessibleAsWindow);
    setObjectName(QStringLiteral("frmRegistro"));
    createActions();
    createControls();
    connectEvents();
    connectLog();
    language(LanguageFlag);
    resize(720, 620);
}

// An editor still open is closed as the table goes, after this window's own part is gone: the
// delegate's word of it must not reach this window then.
AttemptLogWindow::~AttemptLogWindow()
{
    m_problemDelegate->disconnect(this);
}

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
    m_closeButton = namedButton("cmdCerrar", this);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("tabPaginas"));
    m_pages->addTab(createAttemptsPage(), QString());
    m_pages->addTab(createRoundsPage(), QString());
    m_setsPage = new SetsPage(m_services.log, m_services.notifier, this);
    m_pages->addTab(m_setsPage, QString());
    m_trends = new TrendsPage(m_services.settings, this);
    m_pages->addTab(m_trends, QString());

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_placeLabel, 1);
    bottom->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_statusLabel);
    layout->addWidget(m_pages, 1);
    layout->addLayout(bottom);
    showStatus(m_status);
}

QWidget* AttemptLogWindow::createAttemptsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pagIntentos"));
    m_model = new AttemptTableModel(this);
    m_table = new AttemptTable(page);
    m_table->setObjectName(QStringLiteral("tblIntentos"));
    m_table->setModel(m_model);
    m_problemDelegate = new ProblemDelegate(m_table);
    m_table->setItemDelegate(m_problemDelegate);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(AttemptTableModel::Began, Qt::DescendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::SelectedClicked);
    m_table->verticalHeader()->hide();
    // Fixed row heights: the table never measures ten thousand rows.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_deleteButton = namedButton("cmdBorrar", page);
    m_clearButton = namedButton("cmdVaciar", page);
    m_exportButton = namedButton("cmdExportar", page);
    m_importButton = namedButton("cmdImportar", page);
    m_transfers = new AttemptTransfers(
        m_services.log, m_services.notifier, [this](LogText target) { return text(target); }, this);

    m_dayLabel = new QLabel(page);
    m_dayLabel->setObjectName(QStringLiteral("lblDia"));
    m_days = new QComboBox(page);
    m_days->setObjectName(QStringLiteral("cboDia"));
    m_days->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_dayLabel->setBuddy(m_days);
    m_dayStatistics = new QLabel(page);
    m_dayStatistics->setObjectName(QStringLiteral("lblEstadisticasDia"));
    m_allStatistics = new QLabel(page);
    m_allStatistics->setObjectName(QStringLiteral("lblEstadisticasTodo"));
    m_chart = new AttemptChart(page);
    m_chart->setObjectName(QStringLiteral("picGrafico"));
    m_solving = new SolvingStatisticsView(m_services.settings, page);
    m_solving->setFigures(
        [this](double limitSeconds) { return m_model->solvingStatistics(limitSeconds); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_deleteButton);
    buttons->addWidget(m_clearButton);
    buttons->addStretch();
    buttons->addWidget(m_importButton);
    buttons->addWidget(m_exportButton);
    auto* day = new QHBoxLayout;
    day->addWidget(m_dayLabel);
    day->addWidget(m_days);
    day->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_table, 3);
    layout->addLayout(buttons);
    layout->addLayout(day);
    layout->addWidget(m_dayStatistics);
    layout->addWidget(m_allStatistics);
    layout->addWidget(m_solving);
    layout->addWidget(m_chart, 2);
    return page;
}

QWidget* AttemptLogWindow::createRoundsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pagRondas"));
    m_rounds = new RoundTableModel(this);
    m_roundsShown = new RoundSortFilterModel(this);
    m_roundsShown->setSourceModel(m_rounds);
    m_showLabel = new QLabel(page);
    m_showLabel->setObjectName(QStringLiteral("lblMostrar"));
    m_presets = new QComboBox(page);
    m_presets->setObjectName(QStringLiteral("cboTipo"));
    m_presets->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_showLabel->setBuddy(m_presets);
    m_roundTable = new QTableView(page);
    m_roundTable->setObjectName(QStringLiteral("tblRondas"));
    m_roundTable->setModel(m_roundsShown);
    m_roundTable->setSortingEnabled(true);
    m_roundTable->sortByColumn(RoundTableModel::Place, Qt::AscendingOrder);
    m_roundTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_roundTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_roundTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A long preset name is cut short on one line, whole in its tooltip.
    m_roundTable->setWordWrap(false);
    m_roundTable->verticalHeader()->hide();
    m_roundTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_roundTable->horizontalHeader()->setStretchLastSection(true);
    m_deleteRoundsButton = namedButton("cmdBorrarRondas", page);
    m_exportRoundsButton = namedButton("cmdExportarRondas", page);
    m_splitsChart = new SplitsChart(page);
    m_splitsChart->setObjectName(QStringLiteral("picParciales"));

    auto* show = new QHBoxLayout;
    show->addWidget(m_showLabel);
    show->addWidget(m_presets);
    show->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_deleteRoundsButton);
    buttons->addStretch();
    buttons->addWidget(m_exportRoundsButton);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(show);
    layout->addWidget(m_roundTable, 3);
    layout->addLayout(buttons);
    layout->addWidget(m_splitsChart, 1);
    return page;
}

// The keys a desktop user tries first: Delete for the selection, Ctrl+Z to take it back. A note
// being typed keeps both keys for its own text.
void AttemptLogWindow::createActions()
{
    m_deleteAction = new QAction(this);
    m_deleteAction->setShortcut(QKeySequence::Delete);
    m_deleteAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_undoAction = new QAction(this);
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_undoAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(m_deleteAction);
    addAction(m_undoAction);
}

void AttemptLogWindow::connectEvents()
{
    connect(m_model, &AttemptTableModel::noteEdited, &m_services.log, &AttemptLog::setNote);
    connect(m_model, &AttemptTableModel::problemEdited, &m_services.log, &AttemptLog::setProblem);
    connect(m_table->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        if (std::exchange(m_reloadDue, false))
            m_services.log.requestAttemptsInPieces();
    });
    // The days, the chart and the figures follow every change of the rows.
    connect(m_model, &QAbstractItemModel::modelReset, this, &AttemptLogWindow::fillDays);
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { daysOfNewRows(first, last); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &AttemptLogWindow::fillDays);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &AttemptLogWindow::showDay);
    connect(m_deleteButton, &QPushButton::clicked, this, &AttemptLogWindow::deleteSelected);
    // The Delete key deletes on the page shown, and nothing on a page without a table to delete
    // from; what Ctrl+Z puts back is attempts only.
    connect(m_deleteAction, &QAction::triggered, this, [this] {
        if (roundsShown())
            deleteSelectedRounds();
        else if (m_pages->currentIndex() == 0)
            deleteSelected();
    });
    connect(m_undoAction, &QAction::triggered, this, [this] {
        if (m_pages->currentIndex() == 0)
            undoDelete();
    });
    connect(m_clearButton, &QPushButton::clicked, this, &AttemptLogWindow::clearAll);
    connect(m_pages, &QTabWidget::currentChanged, this, &AttemptLogWindow::showTrends);
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        if (!m_roundsWanted && isVisible())
            requestRoundsOnceShown();
    });
    connect(m_exportButton, &QPushButton::clicked, this, &AttemptLogWindow::exportCsv);
    connect(m_importButton, &QPushButton::clicked, this, &AttemptLogWindow::importCsv);
    connect(m_transfers, &AttemptTransfers::runningChanged, this,
            &AttemptLogWindow::showTransferRunning);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_days, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_followNewestDay = index == 0;
        showDay();
    });
    connect(m_presets, &QComboBox::currentIndexChanged, this, &AttemptLogWindow::showPreset);
    connect(m_rounds, &QAbstractItemModel::modelReset, this, &AttemptLogWindow::fillPresets);
    connect(m_rounds, &QAbstractItemModel::rowsInserted, this, &AttemptLogWindow::fillPresets);
    connect(m_rounds, &QAbstractItemModel::rowsRemoved, this, &AttemptLogWindow::fillPresets);
    connect(m_rounds, &QAbstractItemModel::dataChanged, this, &AttemptLogWindow::showSelectedRound);
    connect(m_roundTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &AttemptLogWindow::showSelectedRound);
    connect(m_deleteRoundsButton, &QPushButton::clicked, this,
            &AttemptLogWindow::deleteSelectedRounds);
    connect(m_exportRoundsButton, &QPushButton::clicked, this, &AttemptLogWindow::exportRoundsCsv);
}

// What this log wrote changes only its own rows; what it cannot tell (another copy of the program
// wrote the file) is read afresh while the window is open, and when it opens.
void AttemptLogWindow::connectLog()
{
    AttemptLog& log = m_services.log;
    connect(&log, &AttemptLog::attemptsLoaded, this, &AttemptLogWindow::showAttempts);
    connect(&log, &AttemptLog::olderAttemptsLoaded, m_model, &AttemptTableModel::append);
    connect(&log, &AttemptLog::statusChanged, this, &AttemptLogWindow::showStatus);
    connect(&log, &AttemptLog::attemptAdded, m_model, &AttemptTableModel::add);
    connect(&log, &AttemptLog::attemptUpdated, m_model, &AttemptTableModel::update);
    connect(&log, &AttemptLog::noteStored, m_model, &AttemptTableModel::setNote);
    connect(&log, &AttemptLog::attemptsRemoved, m_model, &AttemptTableModel::remove);
    connect(&log, &AttemptLog::attemptsRestored, m_model, &AttemptTableModel::restore);
    connect(&log, &AttemptLog::cleared, m_model, &AttemptTableModel::clear);
    connect(&log, &AttemptLog::problemStored, m_model, &AttemptTableModel::setProblem);
    connect(&log, &AttemptLog::roundsLoaded, this, &AttemptLogWindow::showRounds);
    connect(&log, &AttemptLog::roundAdded, m_rounds, &RoundTableModel::add);
    connect(&log, &AttemptLog::roundUpdated, m_rounds, &RoundTableModel::update);
    connect(&log, &AttemptLog::roundsRemoved, m_rounds, &RoundTableModel::remove);
    connect(&log, &AttemptLog::setsLoaded, m_trends, &TrendsPage::setSets);
    connect(&log, &AttemptLog::setAdded, m_trends, &TrendsPage::nameSet);
    connect(&log, &AttemptLog::setUpdated, m_trends, &TrendsPage::nameSet);
    connect(&log, &AttemptLog::setRemoved, m_trends, &TrendsPage::forgetSet);
    connect(&log, &AttemptLog::changed, this, [this] {
        if (!isVisible())
            return;
        m_services.log.requestAttemptsInPieces();
        requestRoundsOnceShown();
    });
}

void AttemptLogWindow::language(int LanguageFlag)
{
    m_texts.clear();
    m_language = LanguageFlag;
    m_csvForm = LanguageFlag == EnglishFlag ? CsvForm::English : CsvForm::Spanish;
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
    m_model->setLanguage(LanguageFlag);
    m_problemDelegate->setLanguage(LanguageFlag);
    m_chart->setResultWords(results);
    m_chart->setLengthWord(text(LogText::ColumnLength).toLower());
    m_chart->setAxisWord(text(LogText::ColumnUsed));
    m_chart->setSummaryTexts(text(LogText::ChartSummary), text(LogText::ChartEmpty));

    m_table->setAccessibleName(text(LogText::Table));
    m_chart->setAccessibleName(text(LogText::Chart));
    m_chart->setToolTip(text(LogText::Chart));
    const std::pair<QPushButton*, LogText> buttons[] = {{m_deleteButton, LogText::DeleteSelected},
                                                        {m_clearButton, LogText::ClearAll},
                                                        {m_exportButton, LogText::Export},
                                                        {m_importButton, LogText::Import},
                                                        {m_closeButton, LogText::Close}};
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
    m_solving->language(LanguageFlag);
    m_trends->language(LanguageFlag);
    m_pages->setTabText(m_pages->indexOf(m_trends), m_trends->title());
    showDay();
    languageOfRounds();
    m_setsPage->language(LanguageFlag);
    m_pages->setTabText(m_pages->indexOf(m_setsPage), m_setsPage->title());
}

void AttemptLogWindow::languageOfRounds()
{
    m_pages->setTabText(0, text(LogText::PageAttempts));
    m_pages->setTabText(1, text(LogText::PageRounds));
    QStringList headers;
    for (LogText column : RoundColumnTexts)
        headers << text(column);
    m_rounds->setTexts(headers, text(LogText::BestPlace), m_language);
    m_roundTable->setAccessibleName(text(LogText::RoundsTable));
    m_showLabel->setText(text(LogText::Show));
    m_showLabel->setAccessibleName(QString(text(LogText::Show)).remove(QLatin1Char('&')));
    m_presets->setAccessibleName(m_showLabel->accessibleName());
    for (const auto& [button, target] : {std::pair{m_deleteRoundsButton, LogText::DeleteRounds},
                                         std::pair{m_exportRoundsButton, LogText::Export}}) {
        button->setText(text(target));
        button->setAccessibleName(QString(text(target)).remove(QLatin1Char('&')));
    }
    m_splitsChart->setTexts(text(LogText::SplitsAxis), text(LogText::ColumnLength),
                            text(LogText::SplitsSummary), text(LogText::SplitsNone), m_language);
    m_splitsChart->setAccessibleName(text(LogText::SplitsChart));
    m_splitsChart->setToolTip(text(LogText::SplitsChart));
    fillPresets();
    const QFontMetrics metrics(m_roundTable->font());
    const std::array<QString, RoundTableModel::ColumnCount - 1> samples{
        text(LogText::BestPlace).arg(88), QStringLiteral("World championship, round"),
        QStringLiteral("0000-00-00 00:00:00"), QStringLiteral("00.00"),
        QStringLiteral("0:00:00.0")};
    for (std::size_t column = 0; column < samples.size(); ++column)
        m_roundTable->setColumnWidth(
            static_cast<int>(column),
            std::max(metrics.horizontalAdvance(samples[column]),
                     metrics.horizontalAdvance(text(RoundColumnTexts[column])) + metrics.height())
                + 24);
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
    int widestGenre = 0;
    for (const auto& row : GenreTable)
        widestGenre
            = std::max(widestGenre, metrics.horizontalAdvance(genreName(row.value, m_language)));
    int widestOutcome = 0;
    for (const auto& row : OutcomeTable)
        widestOutcome = std::max(widestOutcome,
                                 metrics.horizontalAdvance(outcomeName(row.value, m_language)));
    const std::array<int, AttemptTableModel::Note> samples{
        metrics.horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")),
        metrics.horizontalAdvance(QStringLiteral("00:00:00")),
        metrics.horizontalAdvance(QStringLiteral("00:00:00.0")),
        widestResult,
        metrics.horizontalAdvance(QStringLiteral("00:00:00.0")),
        metrics.horizontalAdvance(QStringLiteral("Problemist 2024, 123")),
        widestGenre,
        widestOutcome};
    // The heading's room includes the sort arrow's.
    const int arrow = heading.height();
    for (std::size_t column = 0; column < samples.size(); ++column) {
        const int width = std::max(samples[column],
                                   heading.horizontalAdvance(text(ColumnTexts[column])) + arrow);
        m_table->setColumnWidth(static_cast<int>(column), width + 24);
    }
}

QString AttemptLogWindow::text(LogText target) const
{
    return m_texts.value(target);
}

void AttemptLogWindow::showAndReload()
{
    if (!std::exchange(m_placed, true))
        placeBesideOwner();
    show();
    raise();
    activateWindow();
    m_services.log.requestAttemptsInPieces();
    requestRoundsOnceShown();
    m_services.log.requestSets();
}

// Read once their page has been shown, and from then on as the attempts are: ten years of rounds,
// each with its problems, weigh in memory a quarter of what the attempts do, and many who keep a
// log never run one.
void AttemptLogWindow::requestRoundsOnceShown()
{
    if (!m_roundsWanted && !roundsShown())
        return;
    m_roundsWanted = true;
    m_services.log.requestRounds();
}

// The first time it opens: beside the main window, so that it covers none of it, narrowed to the
// room there while it stays usable, and within the main window's screen. Then where the user
// leaves it.
void AttemptLogWindow::placeBesideOwner()
{
    const QWidget* owner = parentWidget();
    if (!owner || !owner->isVisible())
        return;
    const QRect frame = owner->frameGeometry();
    const QRect room = owner->screen()->availableGeometry();
    // Its own frame is known only once it is shown: the main window's, drawn by the same window
    // manager, stands for it.
    const QSize decoration = frame.size() - owner->size();
    const int sideRoom
        = std::max(frame.left() - room.left(), room.right() - frame.right()) - PlacementGap;
    const QSize usable = minimumSizeHint() + decoration;
    QSize outer = size() + decoration;
    if (outer.width() > sideRoom && sideRoom >= usable.width())
        outer.setWidth(sideRoom);
    if (outer.height() > room.height())
        outer.setHeight(std::max(room.height(), usable.height()));
    resize(outer - decoration);
    const int top = std::clamp(frame.top(), room.top(),
                               std::max(room.top(), room.bottom() + 1 - outer.height()));
    move(besideOwner(frame, outer.width(), room), top);
}

void AttemptLogWindow::keyPressEvent(QKeyEvent* event)
{
    // As a dialog does; a note being typed takes its Escape first.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Another copy's writes are looked for only while they can be seen: an idle program never wakes
// for them.
void AttemptLogWindow::showEvent(QShowEvent* event)
{
    m_services.log.setWatching(true);
    QWidget::showEvent(event);
}

void AttemptLogWindow::hideEvent(QHideEvent* event)
{
    m_services.log.setWatching(false);
    QWidget::hideEvent(event);
}

void AttemptLogWindow::showAttempts(const QList<Attempt>& attempts)
{
    // A note being typed would be lost with the table's rows: the change waits for its end.
    if (m_table->isEditing()) {
        m_reloadDue = true;
        return;
    }
    const AttemptTable::Place kept = m_table->place();
    m_model->setAttempts(attempts);
    m_table->returnTo(kept);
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
    else if (!status.writeAheadLog)
        lines << text(LogText::NoWriteAheadLog);
    // What the log cannot keep is refused, the line above saying why; the export still works.
    m_model->setNotesEditable(status.writable);
    m_deleteButton->setEnabled(status.writable);
    m_clearButton->setEnabled(status.writable);
    m_deleteAction->setEnabled(status.writable);
    m_undoAction->setEnabled(status.writable);
    m_deleteRoundsButton->setEnabled(status.writable);
    m_importButton->setEnabled(status.writable && !m_transfers->running());
    m_statusLabel->setText(lines.join(QLatin1Char('\n')));
    m_statusLabel->setAccessibleName(m_statusLabel->text());
    m_statusLabel->setVisible(!lines.isEmpty());
}

// The local days that have attempts, newest first; a day chosen stays if it still has any. The
// attempts come newest first, so that only the first of each day is turned into local time.
void AttemptLogWindow::fillDays()
{
    const QDate shown = m_days->currentData().toDate();
    {
        const QSignalBlocker quiet(m_days);
        m_days->clear();
        m_listedDays.clear();
        std::optional<LocalDay> previous;
        for (const CompactAttempts::Slot slot : m_model->newestFirst()) {
            const QDateTime began = m_model->attempts().beganAt(slot);
            if (previous && previous->holds(began))
                continue;
            const QDate day = LocalDay::of(began);
            previous = LocalDay(day);
            if (m_listedDays.contains(day))
                continue;
            m_listedDays.insert(day);
            m_days->addItem(day.toString(Qt::ISODate), day);
        }
        const int kept = m_followNewestDay ? -1 : m_days->findData(shown);
        m_days->setCurrentIndex(std::max(kept, 0));
    }
    showDay();
}

// Rows of days already listed change only the figures: an attempt begun while the window is
// open goes through none of the others. The days of newer rows go above the others, those of
// older rows, as a long log brings them a piece at a time, below them.
void AttemptLogWindow::daysOfNewRows(int first, int last)
{
    QList<QDate> unlisted;
    std::optional<LocalDay> previous;
    for (int row = first; row <= last; ++row) {
        const QDateTime began = m_model->beganAt(row);
        if (previous && previous->holds(began))
            continue;
        const QDate day = LocalDay::of(began);
        previous = LocalDay(day);
        if (!m_listedDays.contains(day) && !unlisted.contains(day))
            unlisted << day;
    }
    std::sort(unlisted.begin(), unlisted.end(), std::greater<>());
    const QDate newestListed = m_days->itemData(0).toDate();
    const QDate oldestListed = m_days->itemData(m_days->count() - 1).toDate();
    const bool allNewer
        = !unlisted.isEmpty() && newestListed.isValid() && unlisted.back() > newestListed;
    const bool allOlder
        = unlisted.isEmpty() || (oldestListed.isValid() && unlisted.front() < oldestListed);
    if (!allNewer && !allOlder) {
        fillDays();
        return;
    }
    {
        const QSignalBlocker quiet(m_days);
        // The day shown stays itself as days go in above it, unless the newest is followed.
        for (qsizetype i = 0; i < unlisted.size(); ++i) {
            const QDate day = unlisted[i];
            m_listedDays.insert(day);
            m_days->insertItem(allNewer ? int(i) : m_days->count(), day.toString(Qt::ISODate), day);
        }
        if (allNewer && m_followNewestDay)
            m_days->setCurrentIndex(0);
    }
    showDay();
}

void AttemptLogWindow::showDay()
{
    const QList<Attempt> ofTheDay = attemptsOfTheDay();
    m_chart->setAttempts(ofTheDay);
    m_dayStatistics->setText(statisticsText(LogText::DayStatistics, statisticsOf(ofTheDay, {})));
    m_allStatistics->setText(statisticsText(LogText::AllStatistics, m_model->allDaysStatistics()));
    m_dayStatistics->setAccessibleName(m_dayStatistics->text());
    m_allStatistics->setAccessibleName(m_allStatistics->text());
    m_solving->figuresChanged();
    showTrends();
}

// Every attempt's sample, made while the Trends page is shown and as it comes to be: a long
// log's thousands of samples are not made again at each Start and Stop behind another page.
void AttemptLogWindow::showTrends()
{
    if (m_pages->currentWidget() == m_trends)
        m_trends->setSamples(samplesOf(*m_model));
}

// Newest first; none without a day.
QList<Attempt> AttemptLogWindow::attemptsOfTheDay() const
{
    const QDate day = m_days->currentData().toDate();
    if (!day.isValid())
        return {};
    return m_model->attemptsBetween(day.startOfDay(), day.addDays(1).startOfDay());
}

QString AttemptLogWindow::statisticsText(LogText which, const AttemptStatistics& figures) const
{
    return text(which).arg(text(LogText::Statistics)
                               .arg(figures.attempts)
                               .arg(figures.inTime)
                               .arg(optionalDuration(figures.medianUsedSeconds),
                                    optionalDuration(figures.bestUsedSeconds)));
}

QList<Attempt> AttemptLogWindow::selectedAttempts() const
{
    QList<Attempt> attempts;
    for (const QModelIndex& row : m_table->selectionModel()->selectedRows())
        attempts << m_model->attemptAt(row.row());
    return attempts;
}

void AttemptLogWindow::deleteSelected()
{
    const QList<Attempt> attempts = selectedAttempts();
    if (attempts.isEmpty() || !m_status.writable)
        return;
    QList<qint64> ids;
    for (const Attempt& attempt : attempts)
        ids << attempt.id;
    m_lastDeleted = attempts;
    m_services.log.remove(ids);
}

void AttemptLogWindow::undoDelete()
{
    if (m_lastDeleted.isEmpty() || !m_status.writable)
        return;
    m_services.log.restore(std::exchange(m_lastDeleted, {}));
}

void AttemptLogWindow::clearAll()
{
    if (!m_services.notifier.confirm(this, text(LogText::ConfirmClear),
                                     text(LogText::ConfirmClearTitle)))
        return;
    // The question says it cannot be undone, nor can what was deleted before it come back.
    m_lastDeleted.clear();
    m_services.log.clear();
}

// All attempts or those of the days chosen, read from the log a piece at a time on its thread:
// a log of any size is written in the same memory, and the countdown goes on meanwhile.
void AttemptLogWindow::exportCsv()
{
    if (!m_services.chooseExportFile || m_transfers->running())
        return;
    const QDate shown = m_days->currentData().toDate();
    const QDate day = shown.isValid() ? shown : QDate::currentDate();
    ExportRangeDialog range([this](LogText target) { return text(target); }, day, day,
                            m_transfers->setNames(), this);
    if (!m_services.runDialog(range))
        return;
    const QString path = m_services.chooseExportFile(this, text(LogText::ExportTitle),
                                                     QStringLiteral("tavesko-attempts.csv"),
                                                     text(LogText::ExportFileType));
    if (!path.isEmpty())
        m_transfers->startExport(path, range.filter(), m_csvForm);
}

// A backup or another machine's log, added in one transaction on the log's thread; the rows are
// read again once it is written.
void AttemptLogWindow::importCsv()
{
    if (!m_status.writable || m_transfers->running())
        return;
    const QString path = m_services.chooseImportFile(this, text(LogText::ImportTitle),
                                                     text(LogText::ImportFileType));
    if (!path.isEmpty())
        m_transfers->startImport(path);
}

void AttemptLogWindow::showTransferRunning(bool running)
{
    m_exportButton->setEnabled(!running);
    m_importButton->setEnabled(!running && m_status.writable);
}

void AttemptLogWindow::exportTo(const QString& title, const QString& suggestedName,
                                const QByteArray& csv)
{
    if (!m_services.chooseExportFile)
        return;
    const QString path
        = m_services.chooseExportFile(this, title, suggestedName, text(LogText::ExportFileType));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(csv) >= 0 && file.commit();
    if (!written)
        m_services.notifier.messageBox(
            this, text(LogText::ExportFailed).arg(QDir::toNativeSeparators(path)), windowTitle());
}

bool AttemptLogWindow::roundsShown() const
{
    return m_pages->currentIndex() == 1;
}

void AttemptLogWindow::showRounds(const QList<Round>& rounds)
{
    const QModelIndex current = m_roundTable->currentIndex();
    const qint64 currentId
        = current.isValid() ? current.data(RoundTableModel::IdRole).toLongLong() : 0;
    QSet<qint64> selected;
    for (const QModelIndex& row : m_roundTable->selectionModel()->selectedRows())
        selected.insert(row.data(RoundTableModel::IdRole).toLongLong());
    m_rounds->setRounds(rounds);
    QItemSelection selection;
    for (int row = 0; row < m_roundsShown->rowCount(); ++row) {
        const QModelIndex first = m_roundsShown->index(row, 0);
        const qint64 id = first.data(RoundTableModel::IdRole).toLongLong();
        if (selected.contains(id))
            selection.select(first, m_roundsShown->index(row, RoundTableModel::ColumnCount - 1));
        if (id == currentId)
            m_roundTable->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    }
    m_roundTable->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    showSelectedRound();
}

// All rounds, then each preset that has rounds, in the table's order, then one's own if any; the
// choice stays while it still has rounds.
void AttemptLogWindow::fillPresets()
{
    const QVariant shown = m_presets->currentData();
    {
        const QSignalBlocker quiet(m_presets);
        m_presets->clear();
        m_presets->addItem(text(LogText::AllRounds));
        QSet<QString> keys;
        for (const Round& round : m_rounds->rounds())
            keys.insert(round.presetKey);
        for (const RoundPreset& preset : roundPresets())
            if (keys.contains(preset.key.toString()))
                m_presets->addItem(
                    (m_language == EnglishFlag ? preset.english : preset.spanish).toString(),
                    preset.key.toString());
        if (keys.contains(QString()))
            m_presets->addItem(text(LogText::OwnRounds), QStringLiteral(""));
        m_presets->setCurrentIndex(std::max(0, m_presets->findData(shown)));
    }
    showPreset();
}

void AttemptLogWindow::showPreset()
{
    const QVariant key = m_presets->currentData();
    m_roundsShown->setPreset(key.isValid() ? std::optional(key.toString()) : std::nullopt);
    showSelectedRound();
}

// The current round's splits; with none current, the first shown, the best of its preset.
void AttemptLogWindow::showSelectedRound()
{
    QModelIndex row = m_roundTable->currentIndex();
    if (!row.isValid())
        row = m_roundsShown->index(0, 0);
    if (!row.isValid()) {
        m_splitsChart->setRound(std::nullopt);
        return;
    }
    const auto source = m_rounds->rowOf(row.data(RoundTableModel::IdRole).toLongLong());
    m_splitsChart->setRound(source ? std::optional(m_rounds->rounds().at(*source)) : std::nullopt);
}

void AttemptLogWindow::deleteSelectedRounds()
{
    QList<qint64> ids;
    for (const QModelIndex& row : m_roundTable->selectionModel()->selectedRows())
        ids << row.data(RoundTableModel::IdRole).toLongLong();
    if (ids.isEmpty() || !m_status.writable)
        return;
    // No Ctrl+Z brings a round back: the question comes first, its default No.
    if (!m_services.notifier.confirm(this, text(LogText::ConfirmDeleteRounds),
                                     text(LogText::ConfirmDeleteRoundsTitle)))
        return;
    m_services.log.removeRounds(ids);
}

// The rounds in the order shown, one file per table: a spreadsheet opens one table per CSV file.
void AttemptLogWindow::exportRoundsCsv()
{
    exportTo(text(LogText::ExportRoundsTitle), QStringLiteral("tavesko-rounds.csv"),
             roundsToCsv(m_rounds->inOrder(), m_csvForm));
}

} // namespace tavesko
