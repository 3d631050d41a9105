/*
 * Keeps each row either bound to an entry index or in a free pool. AcquireRow moves a row from the
 * pool to the bound map and ReleaseRow moves it back; a released row stays a child of the list for
 * reuse.
 */
#include "platform/RecyclingList.h"

#include <algorithm>

void RecyclingList::NotifyDataSetChanged() {
    for (auto& [index, row] : boundRows_) {
        if (index < ItemCount()) adapter_->BindRow(*row, index);
    }
    dataSetChanged_.Invoke();
}

void RecyclingList::SetFocusIndex(int index) {
    if (focusIndex_ == index) return;
    focusIndex_ = index;
    NotifyChanged();
}

Control* RecyclingList::AcquireRow(int index) {
    if (adapter_ == nullptr || index < 0 || index >= adapter_->ItemCount()) return nullptr;
    // An entry already bound keeps its row and is not bound again.
    if (auto bound = boundRows_.find(index); bound != boundRows_.end()) return bound->second;
    Control* row = nullptr;
    if (!freeRows_.empty()) {
        row = freeRows_.back();
        freeRows_.pop_back();
    } else {
        // Made only when the pool is empty; the child count numbers the name.
        row = &AddChild(adapter_->CreateRow(Name() + "_row" + std::to_string(Children().size())));
    }
    boundRows_[index] = row;
    adapter_->BindRow(*row, index);
    return row;
}

void RecyclingList::ReleaseRow(Control* row) {
    for (auto it = boundRows_.begin(); it != boundRows_.end(); ++it) {
        if (it->second == row) {
            boundRows_.erase(it);
            freeRows_.push_back(row);
            return;
        }
    }
}

Control* RecyclingList::RowFor(int index) const {
    auto it = boundRows_.find(index);
    return it == boundRows_.end() ? nullptr : it->second;
}
