/*
 * Shows a project's memory report: flash use with a section table, register, EEPROM and internal
 * and external RAM use, clock figures, UART baud rates with error marks, DMA channels and the
 * project's history. The constructor only builds and names the widgets. On the first show,
 * FormShow checks the flash data, writes the header row, caption and dates, and then hands Fill
 * the texts that MemoryReportTexts makes from the flash data and the report file's values. Missing
 * flash data shows an error, and a single-shot timer closes the dialog. Two buttons open lists of
 * routine sizes and of variables read from the build's list files.
 */
#include "ui/projectinfo/InfoDlg.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/projects/ProjectRegistry.h"
#include "core/report/MemoryLists.h"
#include "core/report/ReportText.h"
#include "core/symbols/SymbolFileReader.h"
#include "ui/projects/ListDialog.h"
#include "ui/shared/MessageDlg.h"
#include "ui/shared/QtText.h"

namespace zarvo {
namespace {

// Pixel widths of the four section columns, shared by the header grid and the section grid so that
// their columns line up.
constexpr int kFlashColumnWidths[] = {89, 88, 71, 90};
// Rows the section grid shows before it scrolls.
constexpr int kFlashRowsShown = 10;
// A baud rate error beyond the limit stands on this colour; its text stays black so it
// reads on a light and a dark palette.
const QColor kFuchsia(0xFF, 0x00, 0xFF);

QLabel* Named(QWidget* parent, const char* name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QGroupBox* Group(QWidget* parent, const char* name, const char* caption) {
  auto* group = new QGroupBox(QString::fromLatin1(caption), parent);
  group->setObjectName(QString::fromLatin1(name));
  return group;
}

// Bars run from 0 to 100 and show their value as text.
QProgressBar* UsageBar(QWidget* parent, const QString& name) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(name);
  bar->setRange(0, 100);
  bar->setTextVisible(true);
  return bar;
}

// Builds a four-column, read-only table with no headers, selection or focus. Each row is the font
// height plus 4 pixels, and the column widths come from kFlashColumnWidths.
QTableWidget* Grid(QWidget* parent, const char* name, int rows) {
  auto* grid = new QTableWidget(rows, 4, parent);
  grid->setObjectName(QString::fromLatin1(name));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int c = 0; c < 4; ++c) grid->setColumnWidth(c, kFlashColumnWidths[c]);
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
  return grid;
}

// The first column, the section name, keeps the default alignment; start, end and byte count are
// right-aligned.
void SetCell(QTableWidget* grid, int row, int column, const std::string& text) {
  auto* item = new QTableWidgetItem(Q(text));
  if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->setItem(row, column, item);
}

// A negative percent means no share can be given: the bar sits at 0 and shows kNoShare instead of
// the percentage.
void SetBar(QProgressBar* bar, int percent) {
  bar->setValue(percent < 0 ? 0 : percent);
  bar->setFormat(percent < 0 ? Q(kNoShare) : QStringLiteral("%p%"));
}

// A memory's row captions and its eight labels: available, used and free, each as
// hexadecimal and decimal, used and free also as shares, and a usage bar.
TInfoDlg::TUsageLabels UsageLabels(QGroupBox* group, const QString& prefix, bool lowerUsed) {
  auto* grid = new QGridLayout(group);
  const auto label = [&](const QString& suffix) {
    auto* created = new QLabel(group);
    created->setObjectName(prefix + suffix);
    created->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return created;
  };
  // The EEPROM's labels write "used" in lower case.
  const QString used = lowerUsed ? QStringLiteral("used") : QStringLiteral("Used");
  // Each label is named prefix plus suffix. With prefix "EEp" and lowerUsed, the used labels
  // become "EEpusedHex", "EEpused" and "EEpusedProz". The list follows the member order of
  // TUsageLabels, because aggregate initialisation fills members in declaration order.
  TInfoDlg::TUsageLabels l{label(QStringLiteral("AvailHex")),
                           label(used + QStringLiteral("Hex")),
                           label(QStringLiteral("FreeHex")),
                           label(QStringLiteral("Avail")),
                           label(used),
                           label(QStringLiteral("Free")),
                           label(used + QStringLiteral("Proz")),
                           label(QStringLiteral("FreeProz")),
                           UsageBar(group, prefix + QStringLiteral("Bar"))};
  const QString captions[] = {QStringLiteral("available"), QStringLiteral("used"), QStringLiteral("free")};
  // Rows are available, used and free; columns are hex, decimal and share. Available has no share,
  // so its third cell is null and left empty.
  QLabel* rows[3][3] = {
      {l.AvailHex, l.Avail, nullptr}, {l.UsedHex, l.Used, l.UsedProz}, {l.FreeHex, l.Free, l.FreeProz}};
  for (int r = 0; r < 3; ++r) {
    grid->addWidget(new QLabel(captions[r], group), r, 0);
    for (int c = 0; c < 3; ++c)
      if (rows[r][c]) grid->addWidget(rows[r][c], r, c + 1);
  }
  // The bar spans all four columns below the three rows.
  grid->addWidget(l.Bar, 3, 0, 1, 4);
  return l;
}

// Copies the prepared texts one to one and sets the bar from UsedPercent, where a negative value
// shows kNoShare.
void FillUsage(TInfoDlg::TUsageLabels& l, const TUsageTexts& t) {
  l.AvailHex->setText(Q(t.AvailHex));
  l.UsedHex->setText(Q(t.UsedHex));
  l.FreeHex->setText(Q(t.FreeHex));
  l.Avail->setText(Q(t.Avail));
  l.Used->setText(Q(t.Used));
  l.Free->setText(Q(t.Free));
  l.UsedProz->setText(Q(t.UsedProz));
  l.FreeProz->setText(Q(t.FreeProz));
  SetBar(l.Bar, t.UsedPercent);
}

// Over the limit, the label gets the fuchsia background. Otherwise it takes its parent's button
// colours, which also removes an earlier mark. The background only paints because the constructor
// turns on autoFillBackground for these labels.
void MarkError(QLabel* label, bool overLimit) {
  QPalette palette = label->palette();
  if (overLimit) {
    palette.setColor(QPalette::Window, kFuchsia);
    palette.setColor(QPalette::WindowText, Qt::black);
  } else {
    const QPalette standard = label->parentWidget()->palette();
    palette.setColor(QPalette::Window, standard.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, standard.color(QPalette::ButtonText));
  }
  label->setPalette(palette);
}

}  // namespace

// Builds two columns. The left holds flash, registers, history and the buttons; the right holds
// EEPROM, internal and external RAM, clock, UART and DMA. No value is filled here; values arrive
// on the first show.
TInfoDlg::TInfoDlg(QWidget* parent, TInfoSources sources) : QDialog(parent), FSources(std::move(sources)) {
  setObjectName(QStringLiteral("InfoDlg"));
  setWindowTitle(QStringLiteral("Project information"));
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);

  // Flash: the figures with their bar, then the section table under its header.
  FlashBox = Group(this, "FlashBox", "Flash used ");
  auto* flash = new QGridLayout(FlashBox);
  AvailLabel = Named(FlashBox, "AvailLabel");
  UsedLabel = Named(FlashBox, "UsedLabel");
  FreeLabel = Named(FlashBox, "FreeLabel");
  AvailKB = Named(FlashBox, "AvailKB");
  UsedProz = Named(FlashBox, "UsedProz");
  UsedKB = Named(FlashBox, "UsedKB");
  FreeProz = Named(FlashBox, "FreeProz");
  FreeKB = Named(FlashBox, "FreeKB");
  const QString flashCaptions[] = {QStringLiteral("available"), QStringLiteral("used"), QStringLiteral("free")};
  QLabel* flashRows[3][3] = {
      {AvailLabel, AvailKB, nullptr}, {UsedLabel, UsedKB, UsedProz}, {FreeLabel, FreeKB, FreeProz}};
  for (int r = 0; r < 3; ++r) {
    flash->addWidget(new QLabel(flashCaptions[r], FlashBox), r, 0);
    for (int c = 0; c < 3; ++c)
      if (flashRows[r][c]) {
        flashRows[r][c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        flash->addWidget(flashRows[r][c], r, c + 1);
      }
  }
  FlashBar = UsageBar(FlashBox, QStringLiteral("FlashBar"));
  flash->addWidget(FlashBar, 3, 0, 1, 4);
  StringGrid = Grid(FlashBox, "StringGrid", 1);
  StringGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The header grid has one row and no scroll bar, so its height is that row plus the frame on
  // both sides.
  StringGrid->setFixedHeight(StringGrid->rowHeight(0) + 2 * StringGrid->frameWidth());
  FlashGrid = Grid(FlashBox, "FlashGrid", 0);
  FlashGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The grid is ten rows tall whatever the section count; further sections scroll.
  FlashGrid->setFixedHeight(kFlashRowsShown * FlashGrid->verticalHeader()->defaultSectionSize() +
                            2 * FlashGrid->frameWidth());
  int gridWidth = 0;
  for (int width : kFlashColumnWidths) gridWidth += width;
  // The column widths 89 + 88 + 71 + 90 = 338, plus the style's scroll bar extent and both frames,
  // give one width for both grids. The header therefore stays as wide as the scrolling table
  // beneath it.
  gridWidth += FlashGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * FlashGrid->frameWidth();
  StringGrid->setFixedWidth(gridWidth);
  FlashGrid->setFixedWidth(gridWidth);
  flash->addWidget(StringGrid, 4, 0, 1, 4);
  flash->addWidget(FlashGrid, 5, 0, 1, 4);
  left->addWidget(FlashBox);

  auto* registers = Group(this, "RegisterGroup", " Register used [DATA] ");
  auto* regs = new QGridLayout(registers);
  RegLowLabel = Named(registers, "RegLowLabel");
  RegHiLabel = Named(registers, "RegHiLabel");
  RegAvailLabel = Named(registers, "RegAvailLabel");
  RegUsedLabel = Named(registers, "RegUsedLabel");
  const QString regCaptions[] = {QStringLiteral("system low"), QStringLiteral("system high"),
                                 QStringLiteral("available"), QStringLiteral("used")};
  QLabel* regLabels[] = {RegLowLabel, RegHiLabel, RegAvailLabel, RegUsedLabel};
  for (int r = 0; r < 4; ++r) {
    regs->addWidget(new QLabel(regCaptions[r], registers), r, 0);
    regs->addWidget(regLabels[r], r, 1);
  }
  left->addWidget(registers);
  left->addStretch();

  auto* eeprom = Group(this, "EEpromGroup", " Internal EEprom used [EEPROM] ");
  // Only the EEPROM group spells its used labels in lower case.
  EEp = UsageLabels(eeprom, QStringLiteral("EEp"), true);
  right->addWidget(eeprom);
  auto* iDataGroup = Group(this, "iDataGroup", " Internal RAM used [IDATA] ");
  iData = UsageLabels(iDataGroup, QStringLiteral("iData"), false);
  right->addWidget(iDataGroup);
  // Kept as a member because Fill hides this group when the report leaves external RAM out.
  xDataGroup = Group(this, "xDataGroup", " External RAM used [XDATA] ");
  xData = UsageLabels(xDataGroup, QStringLiteral("xData"), false);
  right->addWidget(xDataGroup);

  auto* clocks = Group(this, "ClockGroup", " Clock System ");
  auto* clock = new QGridLayout(clocks);
  ClockLab = Named(clocks, "ClockLab");
  // These peripheral clock captions and values are shown or hidden by Fill.
  PerClk2Lab = Named(clocks, "PerClk2Lab", QStringLiteral("Periph Clock 2"));
  PeriphClock2Lab = Named(clocks, "PeriphClock2Lab");
  PerClk4Lab = Named(clocks, "PerClk4Lab", QStringLiteral("Periph Clock 4"));
  PeriphClock4Lab = Named(clocks, "PeriphClock4Lab");
  clock->addWidget(new QLabel(QStringLiteral("CPU Clock"), clocks), 0, 0);
  clock->addWidget(ClockLab, 0, 1);
  clock->addWidget(PerClk2Lab, 1, 0);
  clock->addWidget(PeriphClock2Lab, 1, 1);
  clock->addWidget(PerClk4Lab, 2, 0);
  clock->addWidget(PeriphClock4Lab, 2, 1);
  right->addWidget(clocks);

  UartGroup = Group(this, "UartGroup", "UART infos");
  auto* uarts = new QGridLayout(UartGroup);
  for (int i = 0; i < kClassicUarts; ++i) {
    const QByteArray n = QByteArray::number(i);
    BaudLab[i] = Named(UartGroup, ("BaudLab" + n).constData());
    ErrLab[i] = Named(UartGroup, ("ErrLab" + n).constData());
    // Needed so that the Window colour set by MarkError paints behind the text.
    ErrLab[i]->setAutoFillBackground(true);
    ErrLab[i]->setAlignment(Qt::AlignCenter);
    // The label is wide enough for "-100.00%err" plus 8 pixels, so the coloured box keeps its
    // width as the value changes.
    ErrLab[i]->setMinimumWidth(ErrLab[i]->fontMetrics().horizontalAdvance(QStringLiteral("-100.00%err")) + 8);
    uarts->addWidget(new QLabel(QStringLiteral("UART") + QString::number(i), UartGroup), i, 0);
    uarts->addWidget(BaudLab[i], i, 1);
    uarts->addWidget(ErrLab[i], i, 2);
  }
  right->addWidget(UartGroup);
  UartGroup_X = Group(this, "UartGroup_X", " UART infos ");
  auto* uartsX = new QGridLayout(UartGroup_X);
  for (int i = 0; i < kXMegaUarts; ++i) {
    // mid(4) drops the first four characters of the section name. The labels are named after what
    // remains.
    const QByteArray port = QByteArray(kXMegaUartSections[i]).mid(4);  // "C0"
    BaudLabX[i] = Named(UartGroup_X, ("BaudLab" + port).constData());
    // Two ports per row: port i sits at row i / 2 in the column pair starting at (i % 2) * 2. For
    // example, i = 3 goes to row 1, columns 2 and 3.
    uartsX->addWidget(new QLabel(QString::fromLatin1(port), UartGroup_X), i / 2, (i % 2) * 2);
    uartsX->addWidget(BaudLabX[i], i / 2, (i % 2) * 2 + 1);
  }
  right->addWidget(UartGroup_X);
  DMAchanGroup = Group(this, "DMAchanGroup", "DMA channels ");
  auto* dma = new QHBoxLayout(DMAchanGroup);
  for (int i = 0; i < kDmaChannels; ++i) {
    DMAchanCheck[i] = new QCheckBox(QString::number(i), DMAchanGroup);
    DMAchanCheck[i]->setObjectName(QStringLiteral("DMAchan%1Check").arg(i));
    // Shows the report; the user cannot change it.
    DMAchanCheck[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without focus, the box cannot be toggled from the keyboard either.
    DMAchanCheck[i]->setFocusPolicy(Qt::NoFocus);
    dma->addWidget(DMAchanCheck[i]);
  }
  right->addWidget(DMAchanGroup);
  right->addStretch();

  auto* history = Group(this, "HistoryGroup", " History ");
  auto* hist = new QGridLayout(history);
  CreateLab = Named(history, "CreateLab");
  CompileLab = Named(history, "CompileLab");
  BuildLab = Named(history, "BuildLab");
  const QString histCaptions[] = {QStringLiteral("created"), QStringLiteral("last compile"), QStringLiteral("builds")};
  QLabel* histLabels[] = {CreateLab, CompileLab, BuildLab};
  for (int r = 0; r < 3; ++r) {
    hist->addWidget(new QLabel(histCaptions[r], history), r, 0);
    hist->addWidget(histLabels[r], r, 1);
  }
  // Index 2 puts the history after the flash and register groups but before the stretch, which
  // stays below it. The buttons are added after the stretch.
  left->insertWidget(2, history);

  auto* buttons = new QHBoxLayout;
  FuncBtn = new QPushButton(QStringLiteral("Functions"), this);
  FuncBtn->setObjectName(QStringLiteral("FuncBtn"));
  FuncBtn->setToolTip(QStringLiteral("show function list"));
  VarBtn = new QPushButton(QStringLiteral("Variables"), this);
  VarBtn->setObjectName(QStringLiteral("VarBtn"));
  VarBtn->setToolTip(QStringLiteral("show variable list"));
  BitBtn1 = new QPushButton(QStringLiteral("Exit"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  buttons->addWidget(FuncBtn);
  buttons->addWidget(VarBtn);
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  left->addLayout(buttons);
  connect(FuncBtn, &QPushButton::clicked, this, [this] { FuncBtnClick(); });
  connect(VarBtn, &QPushButton::clicked, this, [this] { VarBtnClick(); });
  // Exit accepts the dialog; the timer below closes it by reject instead.
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

  // The report file's name follows from the main file. Its values are only read in FormShow.
  IniEditor.SetFileName(ReportFileOf(S(FSources.MainFile)));
  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  // FormShow starts this 1 ms single-shot timer when the flash data is missing, so the dialog
  // rejects itself from the event loop after the show in progress has returned.
  Timer->setInterval(1);
  Timer->setSingleShot(true);
  connect(Timer, &QTimer::timeout, this, [this] {
    Timer->stop();
    reject();
  });
}

void TInfoDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // FShown limits FormShow to the first show; later shows keep the values already filled.
  if (FShown) return;
  FShown = true;
  FormShow();
}

void TInfoDlg::FormShow() {
  // Without flash data, only the error is shown and the timer closes the dialog; nothing is
  // filled.
  if (!HasFlashData(FSources.Flash)) {
    MessageDlgC(QStringLiteral("Error in project"), TMsgDlgType::Error, QMessageBox::Cancel);
    Timer->start();
    return;
  }
  // The one-row header grid gets its four column titles.
  StringGrid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Section")));
  StringGrid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Start")));
  StringGrid->setItem(0, 2, new QTableWidgetItem(QStringLiteral("End")));
  StringGrid->setItem(0, 3, new QTableWidgetItem(QStringLiteral("Bytes")));
  // The build count appears both in the title and in the history group.
  const QString build = QString::number(FSources.PROJECTBUILD);
  setWindowTitle(
      QStringLiteral("Project information [%1] [%2] [build: %3]").arg(FSources.ProjName, FSources.CPUname, build));
  BuildLab->setText(build);
  // A date the project file never recorded stays empty.
  const auto date = [](TDateTime value) { return value > 0 ? Q(FormatDateTime(value)) : QString(); };
  CreateLab->setText(date(FSources.FirstAccess));
  CompileLab->setText(date(FSources.LastCompile));
  // A fresh snapshot of the report file gives the values. MemoryReportTexts combines them with the
  // flash data into every text Fill shows.
  Fill(MemoryReportTexts(FSources.Flash, ReadReportValues(IniEditor.Snapshot())));
}

void TInfoDlg::Fill(const TInfoTexts& t) {
  const TFlashTexts& f = t.Flash;
  FlashBox->setTitle(Q(f.Caption));
  AvailLabel->setText(Q(f.AvailLabel));
  UsedLabel->setText(Q(f.UsedLabel));
  FreeLabel->setText(Q(f.FreeLabel));
  AvailKB->setText(Q(f.AvailKB));
  UsedProz->setText(Q(f.UsedProz));
  UsedKB->setText(Q(f.UsedKB));
  FreeProz->setText(Q(f.FreeProz));
  FreeKB->setText(Q(f.FreeKB));
  SetBar(FlashBar, f.UsedPercent);
  // Old items are cleared before the rows are resized. Each section then fills one row with four
  // texts: name, start, end and byte count.
  FlashGrid->clearContents();
  FlashGrid->setRowCount(static_cast<int>(f.Sections.size()));
  for (std::size_t row = 0; row < f.Sections.size(); ++row)
    for (int column = 0; column < 4; ++column)
      SetCell(FlashGrid, static_cast<int>(row), column, f.Sections[row][static_cast<std::size_t>(column)]);

  RegLowLabel->setText(Q(t.RegLowLabel));
  RegHiLabel->setText(Q(t.RegHiLabel));
  RegAvailLabel->setText(Q(t.RegAvailLabel));
  RegUsedLabel->setText(Q(t.RegUsedLabel));
  FillUsage(EEp, t.EEprom);
  FillUsage(iData, t.iData);
  // The external RAM labels are only refreshed when the group is shown.
  xDataGroup->setVisible(t.xDataShown);
  if (t.xDataShown) FillUsage(xData, t.xData);

  ClockLab->setText(Q(t.Clock));
  // The peripheral clock captions and values follow t.XMega, though their texts are set either
  // way.
  for (QLabel* label : {PerClk2Lab, PeriphClock2Lab, PerClk4Lab, PeriphClock4Lab}) label->setVisible(t.XMega);
  PeriphClock2Lab->setText(Q(t.PeriphClock2));
  PeriphClock4Lab->setText(Q(t.PeriphClock4));

  // One UART group shows at a time: the classic group when t.XMega is false, and the port group
  // plus DMA channels when it is true. The classic labels are still filled in both cases.
  UartGroup->setVisible(!t.XMega);
  UartGroup_X->setVisible(t.XMega);
  DMAchanGroup->setVisible(t.XMega);
  for (int i = 0; i < kClassicUarts; ++i) {
    BaudLab[i]->setText(Q(t.Uarts[i].Baud));
    ErrLab[i]->setText(Q(t.Uarts[i].Err));
    // MarkError runs on every fill, so a label within the limit loses an earlier mark.
    MarkError(ErrLab[i], t.Uarts[i].OverLimit);
  }
  for (int i = 0; i < kXMegaUarts; ++i) BaudLabX[i]->setText(Q(t.XMegaUarts[i]));
  for (int i = 0; i < kDmaChannels; ++i) DMAchanCheck[i]->setChecked(t.DmaChannels[i]);
}

// Converts the lines to Qt strings and shows them in a modal list dialog under the caption,
// returning once the dialog closes.
void TInfoDlg::ShowList(const QString& caption, const std::vector<std::string>& lines) {
  TListDialog list(this);
  list.setWindowTitle(caption);
  QStringList shown;
  shown.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) shown << Q(line);
  list.SetLines(shown);
  list.exec();
}

void TInfoDlg::FuncBtnClick() {
  const QString caption = QStringLiteral("Project Procedures and Functions sizes [bytes]");
  const std::string main = S(FSources.MainFile);
  // The optimiser list beside the main file (.opt) is used when it can be read. Otherwise the
  // symbol file's routine list shows, and an unreadable symbol file ends in an error message with
  // no list.
  if (const std::optional<std::string> opt = ReadListFile(ChangeFileExt(main, ".opt")))
    return ShowList(caption, OptimiserListLines(*opt));
  const std::string symbolFile = SymbolFileName(main);
  const std::optional<std::string> text = ReadListFile(symbolFile);
  if (!text) {
    MessageDlgC(QStringLiteral("Cannot read the symbol file\r") + Q(symbolFile), TMsgDlgType::Error, QMessageBox::Ok);
    return;
  }
  ShowList(caption, RoutineListLines(*text));
}

void TInfoDlg::VarBtnClick() {
  // Without the symbol list both lists stay empty, as for any report the build left out.
  const std::optional<std::string> text = ReadListFile(ChangeFileExt(S(FSources.ProjectFile), ".sym"));
  ShowList(QStringLiteral("Project memory"), VariableListLines(text.value_or(std::string())));
}

}  // namespace zarvo
