/*
 * Runs the thumbnail decoder on a pool of its own and checks four things: the order rows come back
 * in relative to the view, that one and two threads give the same pixels, that a second Start
 * drops the first one's rows, and that a view moved while the pool's only thread is busy is served
 * first.
 */
#include "thumbs/ThumbDecoder.h"

#include "support/DecoderWait.h"
#include "support/PictureMakers.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QSemaphore>
#include <QThreadPool>

#include <map>

namespace {

TEST(ThumbDecoder, DecodesRowsInViewFirstAndTwoThreadsGiveThePixelsOfOne)
{
    TTempDir dir;
    std::vector<TThumbJob> jobs;
    TProfileShelf profiles;
    for (int row = 0; row < 8; ++row) {
        // Row 6 is a BMP and rows 0 and 3 are progressive JPEGs, so the pixel comparison covers
        // more than one kind of decode.
        const std::string path = dir.File(std::to_string(row) + (row == 6 ? ".bmp" : ".jpg"));
        if (row == 6)
            WriteTestBmp(path, 320, 240);
        else
            WriteTestJpeg(path, 640 + 16 * row, 480, {.progressive = row % 3 == 0});
        jobs.push_back({path, QSize(106, 80), ReadThumbHeader(path, profiles)});
    }
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7};

    std::map<int, std::map<int, QImage>> pixels;  // threads -> row -> pixels
    std::vector<int> order;
    // Each run points XDG_CACHE_HOME at a fresh folder, so the original value is kept here and put
    // back after the loop.
    const QByteArray sharedCache = qgetenv("XDG_CACHE_HOME");
    for (const int threads : {1, 2}) {
        // Each run decodes: the first would otherwise fill the shared cache for the second.
        const TTempDir cache;
        qputenv("XDG_CACHE_HOME", cache.Path().c_str());
        QThreadPool pool;
        pool.setMaxThreadCount(threads);
        TThumbDecoder decoder(
            [&](int row, const TDisplayCopy& copy) {
                EXPECT_EQ(copy.error, "");
                pixels[threads][row] = copy.image;
                // Only the one-thread run has a fixed order.
                if (threads == 1)
                    order.push_back(row);
            },
            &pool);
        decoder.SetView(4, 5);
        // With one thread, the first Pump puts rows 4, 5, 6 and 3 on the shelf, and each run takes
        // the best-ranked row from it. After each result, Pump adds the next nearest waiting row.
        decoder.Start(8, [&](int row) { return jobs[static_cast<std::size_t>(row)]; }, all, TJPEGSettings{});
        WaitForDecoder(decoder);
    }
    qputenv("XDG_CACHE_HOME", sharedCache);
    // In view first, then outwards, the later row first when both are as near.
    EXPECT_EQ(order, (std::vector<int>{4, 5, 6, 3, 7, 2, 1, 0}));
    ASSERT_EQ(pixels[2].size(), 8u);
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(pixels[1][row].size(), QSize(106, 80));
        EXPECT_TRUE(pixels[1][row] == pixels[2][row]);
    }
}

TEST(ThumbDecoder, ANewStartDropsWhatTheOldOneLeft)
{
    TTempDir dir;
    std::vector<TThumbJob> jobs;
    for (int row = 0; row < 4; ++row) {
        jobs.push_back({dir.File(std::to_string(row) + ".jpg"), QSize(60, 80)});
        WriteTestJpeg(jobs.back().path, 480, 640);
    }
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    std::vector<int> delivered;
    TThumbDecoder decoder([&](int row, const TDisplayCopy&) { delivered.push_back(row); }, &pool);
    const auto jobOf = [&](int row) { return jobs[static_cast<std::size_t>(row)]; };
    decoder.Start(4, jobOf, {0, 1, 2, 3}, TJPEGSettings{});
    // The second Start drops the first generation's results and gives the decoder a new shelf, so
    // rows 0, 1 and 3 never reach the callback.
    decoder.Start(4, jobOf, {2}, TJPEGSettings{});
    WaitForDecoder(decoder);
    EXPECT_EQ(delivered, std::vector<int>{2});
}

TEST(ThumbDecoder, AViewMovedBeforeAWorkerIsFreeIsServedFirst)
{
    TTempDir dir;
    std::vector<TThumbJob> jobs;
    std::vector<int> all;
    for (int row = 0; row < 12; ++row) {
        jobs.push_back({dir.File(std::to_string(row) + ".jpg"), QSize(32, 24)});
        WriteTestJpeg(jobs.back().path, 64, 48);
        all.push_back(row);
    }
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    QSemaphore free;
    pool.start([&] { free.acquire(); });  // the pool's one thread, busy until released
    std::vector<int> order;
    TThumbDecoder decoder([&](int row, const TDisplayCopy&) { order.push_back(row); }, &pool);
    decoder.SetView(0, 1);
    decoder.Start(12, [&](int row) { return jobs[static_cast<std::size_t>(row)]; }, all, TJPEGSettings{});
    // The first Pump shelved rows 0 to 3 while the pool's thread was blocked. Moving the view puts
    // them back to waiting and shelves 10, 11, 9 and 8 instead, which the four queued runs then
    // take.
    decoder.SetView(10, 11);
    free.release();
    WaitForDecoder(decoder);
    ASSERT_EQ(order.size(), 12u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4), (std::vector<int>{10, 11, 9, 8}));
}

} // namespace
