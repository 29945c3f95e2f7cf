/*
 * Drives the main window's thumbnail board for the benchmarks by pumping the event loop until the
 * board reports a state: placed, view filled with pixels, or decoder idle. Corpora and
 * scaled-decode timings give the yardsticks. The shared state is frmMain and one static paint
 * buffer. OpenWindows must run before PaintBoard, because it sizes that buffer to the window.
 * RowsOfView, ViewHasPixels and PaintBoard dereference Board(), so a board must exist first.
 * RunBoard chains the rest: it fills the selection, then calls BuildAndPlace, polls ViewHasPixels,
 * calls PaintBoard and, if asked, DecodeAll.
 */
#include "BoardDriver.h"

#include "BenchTiming.h"
#include "Forms.h"
#include "browse/PictureSet.h"
#include "app/window/UnitMain.h"
#include "imaging/DisplayCopy.h"
#include "imaging/JPEGCodec.h"
#include "imaging/JPEGImage.h"
#include "imaging/JPEGSettings.h"
#include "thumbs/SharedThumbnails.h"
#include "thumbs/SharedWrites.h"
#include "thumbs/window/ThumbBoard.h"
#include "thumbs/ThumbGeometry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

TCorpus MakeCorpus(const std::string& folder, int rows, const std::vector<std::string>& distinct,
                   const std::string& extension)
{
    std::filesystem::create_directory(folder);
    TCorpus corpus{folder, {}, {}};
    for (int i = 0; i < rows; ++i) {
        char name[32];
        // Zero-padded to five digits, so names sort in row order up to 99,999 rows.
        std::snprintf(name, sizeof name, "p%05d%s", i, extension.c_str());
        // Names go to the distinct files in turn: with 5 distinct files, row 7 links to
        // distinct[2], and source records 2 for DecodeBound.
        const int k = i % static_cast<int>(distinct.size());
        std::filesystem::create_hard_link(distinct[static_cast<std::size_t>(k)], folder + "/" + name);
        corpus.names.push_back(name);
        corpus.source.push_back(k);
    }
    return corpus;
}

double EighthDecodeMilliseconds(const std::string& path)
{
    return ScaledDecodeMilliseconds(path, 8);
}

double ScaledDecodeMilliseconds(const std::string& path, int denominator)
{
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    // The decode settings start from JPEGDefaults, as the board's do, and only the scale differs.
    TJPEGDecodeParams params = JPEGDecodeParams(JPEGDefaults());
    params.scaleDenominator = denominator;
    std::vector<double> times;
    for (int r = 0; r < 3; ++r)
        times.push_back(Milliseconds([&] { DecodeJPEG(bytes, params); }));
    return Median(times);
}

double DecodeBound(const TCorpus& corpus, int rows, const std::vector<double>& eighth, int cores)
{
    double sum = 0;
    // Each row adds its own picture's time. For example, times {10, 20} with sources 0, 1, 0 sum
    // to 40 ms, which is 10 ms on 4 cores. rows must not exceed the corpus's size.
    for (int i = 0; i < rows; ++i)
        sum += eighth[static_cast<std::size_t>(corpus.source[static_cast<std::size_t>(i)])];
    return sum / cores;
}

namespace {

QImage& PaintBuffer()
{
    // Function-local static: one buffer for the whole process, replaced each time OpenWindows
    // runs.
    static QImage buffer;
    return buffer;
}

}  // namespace

void ForgetSharedThumbnails()
{
    // What the run before left to write would land in the next run's empty cache.
    FinishSharedWrites();
    QDir(QString::fromStdString(SharedThumbnailRoot())).removeRecursively();
}

void OpenWindows()
{
    CreateForms();
    frmMain->show();
    // The window's first paint (its backing store made) belongs to its opening, not to the
    // board built in it next.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits at most 5 s, each pass handling events for up to 50 ms, so a window that is never
    // exposed cannot stall the bench.
    while (!frmMain->windowHandle()->isExposed() && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    frmMain->repaint();
    // Sized in device pixels with the window's ratio, so the render matches what the screen would
    // draw.
    PaintBuffer() = QImage(DevicePixels(frmMain->size(), frmMain->devicePixelRatioF()), QImage::Format_ARGB32_Premultiplied);
    PaintBuffer().setDevicePixelRatio(frmMain->devicePixelRatioF());
    PaintBuffer().fill(0);
}

void ShowDirectoryLayout()
{
    frmMain->ApplyDirectoryShowLayout();
    // A fixed 300 ms of event handling, not a state check, lets the new layout settle before the
    // repaint.
    const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < settled)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    frmMain->repaint();
}

TThumbBoard* Board()
{
    return frmMain->Board();
}

void PaintBoard()
{
    Board()->viewport()->render(&PaintBuffer());
}

std::pair<int, int> RowsOfView(int rows)
{
    const auto [first, last] =
        RowsInView(Board()->verticalScrollBar()->value(), Board()->viewport()->height(), Board()->PerRow());
    // Clipped because the view can reach past the board's end. With 10 rows and a view of 0..23,
    // the result is 0..9 and RowsShown gives 10.
    return {first, std::min(last, rows - 1)};
}

int RowsShown(int rows)
{
    const auto [first, last] = RowsOfView(rows);
    return last - first + 1;
}

bool ViewHasPixels(int rows)
{
    const auto [first, last] = RowsOfView(rows);
    // Fewer thumbnails than the view's last index means placing has not reached the view yet.
    if (Board()->ThumbCount() <= last)
        return false;
    for (int row = first; row <= last; ++row)
        if (Board()->Thumb(row)->Picture().isNull())
            return false;
    return true;
}

void BuildAndPlace(double* firstScreen)
{
    const auto start = std::chrono::steady_clock::now();
    frmMain->BuildThumbBoard();
    // Taken when BuildThumbBoard returns, at the scroll position the view has then.
    const int screen = RowsShown(frmMain->Pictures().Count());
    bool placed = false;
    while (frmMain->Busy()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Checked only after each batch of events, so firstScreen is as fine as those batches;
        // placed keeps the first reading.
        if (firstScreen && !placed && Board()->ThumbCount() >= screen) {
            placed = true;
            *firstScreen = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
    }
}

void DecodeAll()
{
    while (!Board()->Decoder().Idle())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

TRun RunBoard(const TCorpus& corpus, bool waitForAll)
{
    std::vector<TSelectionRow> rows;
    for (const std::string& name : corpus.names)
        rows.push_back(*PictureRow(corpus.folder, name));
    // Cleared first so rows from a previous corpus do not stay in the selection.
    frmMain->Pictures().Clear();
    frmMain->Pictures().Append(std::move(rows));
    TRun run;
    run.build = Milliseconds([&] { BuildAndPlace(&run.firstScreen); });
    // view and all count from BuildAndPlace's return, not from the build's start.
    const auto start = std::chrono::steady_clock::now();
    const auto since = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    while (!ViewHasPixels(static_cast<int>(corpus.names.size())))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    PaintBoard();
    run.view = since();
    if (waitForAll) {
        DecodeAll();
        run.all = since();
    }
    return run;
}
