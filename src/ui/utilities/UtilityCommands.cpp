/*
 * Binds the utility commands of the workspace's command table when constructed. Most ids go
 * through kUtilityCommands to RunUtility. RunUtility locates the utility's file from the main
 * configuration and home path and reports it when it is missing. Otherwise it starts the file,
 * with arguments built from the current project, in the project's folder. The other commands open
 * a fixed file under the home path, a desktop disk formatter, the Ethernet tools window or the
 * tool-locations dialog.
 */
#include "ui/utilities/UtilityCommands.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

#include "ui/shared/QtText.h"
#include "ui/utilities/Lansettools.h"
#include "ui/utilities/LocationsDlg.h"
#include "ui/utilities/StartProgram.h"

namespace zarvo {
namespace {

// File names looked up under the home path or, for the disk formatter, on the PATH.
constexpr const char* kPictureEditorManual = "PicEditor.pdf";
constexpr const char* kChartProgram = "BriskoChart.exe";
constexpr const char* kDesktopDiskFormatter = "SDFormatter.exe";

// Pairs a command id with the utility it starts; several ids may share one utility.
struct TUtilityCommand {
  CommandId id;
  TUtility utility;
};

using C = CommandId;
using U = TUtility;
// A utility reached from the menu and from a toolbar button is two commands.
constexpr TUtilityCommand kUtilityCommands[] = {
    {C::CharSetEditor1, U::PixelCharEditor},
    {C::GraphicBtn, U::PixelCharEditor},
    {C::LCDCharEditor1, U::LcdCharEditor},
    {C::SpecialBtn, U::LcdCharEditor},
    {C::BitMapEditor1, U::BitmapDesigner},
    {C::BitMapBtn, U::BitmapDesigner},
    {C::CurveEditor1, U::CurveEditor},
    {C::CurveBtn, U::CurveEditor},
    {C::IntelHexEditor1, U::HexFileEditor},
    {C::HexBtn, U::HexFileEditor},
    {C::WAVConvertor1, U::WaveConverter},
    {C::WavBtn, U::WaveConverter},
    {C::ModBUSTester1, U::ModbusTester},
    {C::ModBusBtn, U::ModbusTester},
    {C::USBINFSYSBuilder1, U::UsbDriverBuilder},
    {C::USBTester1, U::UsbPortTester},
    {C::USBViewer1, U::UsbDeviceViewer},
    {C::FlashDownLoader1, U::FlashDownloader},
    {C::FlashBtn, U::FlashDownloader},
    {C::TerminalBtn, U::SerialTerminal},
    {C::EVEFT800PictureEditor1, U::PictureEditor},
};

// Converts each string with Q, keeping the order; an empty list gives an empty QStringList.
QStringList ToQt(const std::vector<std::string>& list) {
  QStringList out;
  for (const std::string& s : list) out << Q(s);
  return out;
}

}  // namespace

TUtilityCommands::TUtilityCommands(const TWorkspace& work) : QObject(work.Window), FWork(work) {
  for (const TUtilityCommand& command : kUtilityCommands)
    work.Commands.Bind(command.id, [this, utility = command.utility] { RunUtility(utility); });
  work.Commands.Bind(C::DiskFormatter1, [this] { DiskFormatterClick(); });
  work.Commands.Bind(C::PictureEditorPDF1, [this] { PictureEditorPdfClick(); });
  work.Commands.Bind(C::FlashChart1, [this] { FlashChartClick(); });
  // The menu item and the toolbar button both open the same Ethernet tools window.
  for (CommandId id : {C::TCPIPUDPTools1, C::StackCheckBtn}) work.Commands.Bind(id, [this] { LansetToolsClick(); });
  work.Commands.Bind(C::ToolLocations1, [this] { ToolLocationsClick(); });
}

TProjectPlaces TUtilityCommands::Project() const {
  const tProjRec& slot = FWork.Slots.Slot();
  // Gathers the active slot's folder, main file, project file and name for UtilityArguments and
  // RunUtility.
  return {S(FWork.Slots.ProjPath()), S(slot.ProjMainFile), S(slot.ProjIniF), S(slot.ProjName)};
}

void TUtilityCommands::RunUtility(TUtility utility) {
  const TUtilityLocation location = LocateUtility(FWork.Config.MainIni, utility, S(FWork.Config.HomePath));
  if (!location.found) return ReportMissing(QStringLiteral("File"), Q(location.path));
  const TProjectPlaces project = Project();
  StartProgram(Q(location.path), ToQt(UtilityArguments(utility, project)), Q(project.folder));
}

void TUtilityCommands::DiskFormatterClick() {
  const QString desktop = QStandardPaths::findExecutable(QString::fromLatin1(kDesktopDiskFormatter));
  // Returns only when the desktop formatter was found and actually started. A failed start falls
  // through to the configured formatter without any message.
  if (!desktop.isEmpty() && QProcess::startDetached(desktop, {})) return;
  RunUtility(U::CardFormatter);
}

void TUtilityCommands::PictureEditorPdfClick() {
  const QString manual = FWork.Config.HomePath + QLatin1String(kPictureEditorManual);
  if (!QFileInfo(manual).isFile()) return ReportMissing(QStringLiteral("File"), manual);
  QDesktopServices::openUrl(QUrl::fromLocalFile(manual));
}

void TUtilityCommands::FlashChartClick() {
  // The project file is the slot's project file with its extension set to ".ppro". With no project
  // file, or no such file on disk, the command does nothing and shows no message.
  const QString projectFile = Q(WithExtension(S(FWork.Slots.Slot().ProjIniF), ".ppro"));
  if (FWork.Slots.Slot().ProjIniF.isEmpty() || !QFileInfo(projectFile).isFile()) return;
  const QString chart = FWork.Config.HomePath + QLatin1String(kChartProgram);
  if (!QFileInfo(chart).isFile()) return ReportMissing(QStringLiteral("File"), chart);
  // The chart gets the project file as its only argument and runs in the project folder.
  StartProgram(chart, {projectFile}, FWork.Slots.ProjPath());
}

void TUtilityCommands::LansetToolsClick() {
  TLansettools window(FWork.Window, FWork.Config.MainIni, FWork.Config.HomePath);
  // Runs modally until the window is closed, either by the user or after one of its tools starts.
  window.exec();
}

void TUtilityCommands::ToolLocationsClick() {
  std::unique_ptr<TLocationsDlg> dialog(TToolLocs(FWork.Window, FWork.Config.MainIni, FWork.Config.HomePath));
  dialog->exec();
}

}  // namespace zarvo
