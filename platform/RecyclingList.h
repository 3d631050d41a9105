#pragma once
// A list that shows many entries with few rows: it asks its adapter for the
// number of entries, makes rows from the adapter's template only as needed and
// binds a pooled row to whichever entry comes into view.
#include "platform/Control.h"

class RecyclingListAdapter {
public:
    virtual ~RecyclingListAdapter() = default;
    virtual int ItemCount() const = 0;
    virtual std::unique_ptr<Control> CreateRow(const std::string& name) = 0;
    virtual void BindRow(Control& row, int index) = 0;
};

class RecyclingList : public Control {
public:
    explicit RecyclingList(std::string name) : Control(std::move(name), ControlKind::RecyclingList) {}
    void SetAdapter(RecyclingListAdapter* adapter) { adapter_ = adapter; }
    int ItemCount() const { return adapter_ == nullptr ? 0 : adapter_->ItemCount(); }
    void NotifyDataSetChanged();
    // A row bound to entry index, taken from the pool (or made) when the entry comes into view.
    Control* AcquireRow(int index);
    // The row went out of view; it may be bound to another entry later.
    void ReleaseRow(Control* row);
    // The row currently bound to an entry, if that entry is in view.
    Control* RowFor(int index) const;
    Listeners<>& DataSetChanged() { return dataSetChanged_; }
    // The entry the list shows when it opens; hosts scroll to it.
    int FocusIndex() const { return focusIndex_; }
    void SetFocusIndex(int index);

private:
    RecyclingListAdapter* adapter_ = nullptr;
    std::vector<Control*> freeRows_;
    std::map<int, Control*> boundRows_;
    Listeners<> dataSetChanged_;
    int focusIndex_ = 0;
};
