#pragma once
// The board's decode requests made and waiting for a worker. A worker takes the one nearest
// to the view as it is when the worker is free, not as it was when the request was made:
// requests can be made well ahead, and a view moved meanwhile is still served first.
//
// Any thread.

#include "thumbs/ThumbPixels.h"

#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

class TThumbShelf {
public:
    struct TTaken {
        int row;
        TThumbRequest request;
    };

    void Put(int row, TThumbRequest request);
    // The rows in view, first and last.
    void SetView(std::pair<int, int> view);
    // The request of the row nearest to the view (the first row in view, else the nearer
    // side, the later row when both are as near); nothing when none waits.
    std::optional<TTaken> TakeNearest();
    // Takes away the requests of the rows farther from the view than limit rows (all of them
    // for -1), and returns their rows.
    std::vector<int> TakeFartherThan(int limit);

private:
    std::mutex mutex_;
    std::map<int, TThumbRequest> requests_;  // by row; guarded by mutex_, as view_
    std::pair<int, int> view_{0, 0};
};
