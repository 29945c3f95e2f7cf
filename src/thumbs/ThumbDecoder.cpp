#include "thumbs/ThumbDecoder.h"

#include "thumbs/SharedThumbnails.h"
#include "thumbs/ThumbGeometry.h"
#include "thumbs/ThumbPixels.h"
#include "toolkit/WorkerPool.h"

#include <QThreadPool>

#include <cstdlib>
#include <limits>

namespace {

struct TShelfResult {
    int row = -1;  // none: the run found the shelf empty
    TDisplayCopy copy;
};

}  // namespace

TThumbDecoder::TThumbDecoder(TDone done, QThreadPool* pool)
    : done_(std::move(done)), pool_(pool ? pool : &WorkerPool()), sharedRoot_(SharedThumbnailRoot()),
      handOver_(THandOver::TOrder::Finished, pool_)
{
}

void TThumbDecoder::Start(int rows, TJobOf jobOf, const std::vector<int>& wanted, const TJPEGSettings& jpeg)
{
    handOver_.Drop();
    running_.clear();
    shelf_ = std::make_shared<TThumbShelf>();
    shelf_->SetView(view_);
    rows_ = rows;
    jobOf_ = std::move(jobOf);
    jpeg_ = jpeg;
    waiting_ = std::set<int>(wanted.begin(), wanted.end());
    Pump();
}

void TThumbDecoder::SetView(int first, int last)
{
    if (view_ == std::pair{first, last})
        return;
    view_ = {first, last};
    shelf_->SetView(view_);
    // What waits on the shelf was chosen for the old view: it is chosen again.
    Unshelve(shelf_->TakeFartherThan(-1));
    if (jobOf_)
        Pump();
}

void TThumbDecoder::Unshelve(const std::vector<int>& rows)
{
    for (const int row : rows) {
        running_.erase(row);
        waiting_.insert(row);
    }
}

void TThumbDecoder::Want(int row)
{
    Want(std::vector<int>{row});
}

void TThumbDecoder::Want(const std::vector<int>& rows)
{
    for (const int row : rows)
        if (row >= 0 && row < rows_ && !running_.count(row))
            waiting_.insert(row);
    Pump();
}

void TThumbDecoder::ForgetFartherThan(int row)
{
    const int limit = RowsAway(row, view_);
    std::erase_if(waiting_, [&](int r) { return RowsAway(r, view_) > limit; });
    for (const int r : shelf_->TakeFartherThan(limit))
        running_.erase(r);
}

int TThumbDecoder::Nearest() const
{
    const auto after = waiting_.lower_bound(view_.first);
    if (after != waiting_.end() && *after <= view_.second)
        return *after;
    int best = -1;
    int bestDistance = std::numeric_limits<int>::max();
    if (after != waiting_.end()) {
        best = *after;
        bestDistance = RowsAway(best, view_);
    }
    if (after != waiting_.begin() && RowsAway(*std::prev(after), view_) < bestDistance)
        best = *std::prev(after);
    return best;
}

void TThumbDecoder::Pump()
{
    // Four requests a worker: the workers go on with the next pictures while this thread is
    // busy painting and hands no results over. Each run of the pool takes what is nearest
    // to the view by then, so the requests made ahead never hold a moved view up.
    const std::size_t ahead = 4 * static_cast<std::size_t>(pool_->maxThreadCount());
    while (!waiting_.empty() && running_.size() < ahead) {
        const int row = Nearest();
        waiting_.erase(row);
        running_.insert(row);
        TThumbJob job = jobOf_(row);
        shelf_->Put(row, {std::move(job.path), job.size, jpeg_, sharedRoot_, std::move(job.header)});
        handOver_.Run(
            [shelf = shelf_] {
                // A request taken back from the shelf leaves a run with nothing to do.
                std::optional<TThumbShelf::TTaken> taken = shelf->TakeNearest();
                return taken ? TShelfResult{taken->row, MakeThumbCopy(taken->request)} : TShelfResult{};
            },
            [this](const TShelfResult& result) {
                if (result.row >= 0) {
                    running_.erase(result.row);
                    done_(result.row, result.copy);
                }
                Pump();
            });
    }
    HoldWritesWhileBusy();
}

void TThumbDecoder::HoldWritesWhileBusy()
{
    if (Idle())
        writesHold_.reset();
    else if (!writesHold_)
        writesHold_.emplace();
}

void TThumbDecoder::Stop()
{
    waiting_.clear();
    running_.clear();
    handOver_.Drop();
    handOver_.WaitForWorkers();
    shelf_->TakeFartherThan(-1);
    HoldWritesWhileBusy();
}

TThumbDecoder::~TThumbDecoder()
{
    Stop();
}
