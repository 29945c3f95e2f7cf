/*
 * Keeps the waiting requests by row, and the view they are ranked against, under one mutex. Put
 * replaces any earlier request for the same row. TakeNearest removes and returns the best-ranked
 * request. TakeFartherThan removes every request beyond a distance from the view and returns their
 * rows.
 */
#include "thumbs/ThumbShelf.h"

#include "thumbs/ThumbGeometry.h"

void TThumbShelf::Put(int row, TThumbRequest request)
{
    const std::lock_guard lock(mutex_);
    requests_.insert_or_assign(row, std::move(request));
}

void TThumbShelf::SetView(std::pair<int, int> view)
{
    const std::lock_guard lock(mutex_);
    view_ = view;
}

std::optional<TThumbShelf::TTaken> TThumbShelf::TakeNearest()
{
    const std::lock_guard lock(mutex_);
    if (requests_.empty())
        return std::nullopt;
    // A few requests wait at a time: looking at each costs nothing next to a decode.
    const auto rank = [&](int row) {
        const int away = RowsAway(row, view_);
        // Lower ranks win. Rows where RowsAway gives 0 go in ascending order; at equal distance
        // outside, -row puts the later row first. With view 4..5, rows 3 and 6 rank (1,-3) and
        // (1,-6), so 6 goes first.
        return std::pair{away, away == 0 ? row : -row};
    };
    auto best = requests_.begin();
    for (auto it = std::next(best); it != requests_.end(); ++it)
        if (rank(it->first) < rank(best->first))
            best = it;
    TTaken taken{best->first, std::move(best->second)};
    requests_.erase(best);
    return taken;
}

std::vector<int> TThumbShelf::TakeFartherThan(int limit)
{
    const std::lock_guard lock(mutex_);
    std::vector<int> rows;
    for (auto it = requests_.begin(); it != requests_.end();) {
        if (RowsAway(it->first, view_) > limit) {
            rows.push_back(it->first);
            it = requests_.erase(it);
        } else {
            ++it;
        }
    }
    return rows;
}
