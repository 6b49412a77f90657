#pragma once
#include <any>
#include <memory>
#include <vector>

namespace com::components {

// A node of a doubly linked chain or ring carrying one data value. Links are weak, so a ring frees
// itself once its owners let the nodes go.
class ChainData {
public:
    std::shared_ptr<ChainData> prev() const { return prev_.lock(); }
    void setPrev(const std::shared_ptr<ChainData>& node) { prev_ = node; }
    std::shared_ptr<ChainData> next() const { return next_.lock(); }
    void setNext(const std::shared_ptr<ChainData>& node) { next_ = node; }
    std::any data;

    // Links the nodes into a ring in list order and returns the first (null for an empty list).
    static std::shared_ptr<ChainData> createChain(const std::vector<std::shared_ptr<ChainData>>& list);

private:
    std::weak_ptr<ChainData> prev_, next_;
};

}  // namespace com::components
