/*
 * Closes a list of nodes into a ring by taking neighbour positions modulo the list size.
 */
#include "client/com/components/ChainData.h"

namespace com::components {

std::shared_ptr<ChainData> ChainData::createChain(const std::vector<std::shared_ptr<ChainData>>& list) {
    if (list.empty()) return nullptr;
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping: with n = 3, node 0
        // gets node 2. A single node links to itself.
        list[i]->setPrev(list[(i + n - 1) % n]);
        list[i]->setNext(list[(i + 1) % n]);
    }
    return list.front();
}

}  // namespace com::components
