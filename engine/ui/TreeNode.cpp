/*
 * Builds node trees by hand or from XML and lists the rows to show. Parents own their children,
 * while the link back is weak, so there is no ownership cycle; addChild keeps both directions in
 * step. Parsing, teardown and row listing use explicit stacks instead of recursion.
 */
#include "engine/ui/TreeNode.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/core/Error.h"

namespace engine {

Ptr<TreeNode> TreeNode::create(std::string id, std::string label, std::any data) {
    // Nodes must live in a shared_ptr, since addChild takes the parent link from weak_from_this().
    auto node = std::make_shared<TreeNode>();
    node->id = std::move(id);
    node->label = std::move(label);
    node->data = std::move(data);
    return node;
}

namespace {
Ptr<TreeNode> nodeOf(const pugi::xml_node& e) {
    TreeNode::Attributes attributes;
    for (const pugi::xml_attribute& a : e.attributes()) attributes[a.name()] = a.value();
    // A missing "id" or "label" gives an empty string, not an error.
    return TreeNode::create(e.attribute("id").value(), e.attribute("label").value(), std::move(attributes));
}
}  // namespace

Ptr<TreeNode> TreeNode::fromXml(std::string_view xml) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
    if (!r)
        throw Error(std::string("tree document: ") + r.description() + " at offset " +
                    std::to_string(r.offset));
    pugi::xml_node root = doc.document_element();
    if (!root) throw Error("tree document: no root element");
    return fromXml(root);
}

Ptr<TreeNode> TreeNode::fromXml(const pugi::xml_node& element) {
    Ptr<TreeNode> root = nodeOf(element);
    // Iterative, so a deep document cannot overflow the stack.
    std::vector<std::pair<pugi::xml_node, Ptr<TreeNode>>> pending{{element, root}};
    while (!pending.empty()) {
        // Copied out, because pop_back destroys the entry.
        auto [e, node] = pending.back();
        pending.pop_back();
        for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            // Children are attached in document order here, so taking pending from the back
            // changes only which element is expanded next.
            pending.emplace_back(c, node->addChild(nodeOf(c)));
        }
    }
    return root;
}

TreeNode::~TreeNode() {
    // Releases a deep subtree without one nested destructor call per level.
    std::vector<Ptr<TreeNode>> pending = std::move(children_);
    while (!pending.empty()) {
        Ptr<TreeNode> n = std::move(pending.back());
        pending.pop_back();
        // A count of 1 means n dies at the end of this pass, so its children are moved out first.
        // A node held elsewhere keeps its subtree whole.
        if (n.use_count() == 1)
            for (auto& c : n->children_) pending.push_back(std::move(c));
    }
}

Ptr<TreeNode> TreeNode::addChild(Ptr<TreeNode> child) {
    if (!child) throw Error("TreeNode::addChild: null child");
    if (child.get() == this) throw Error("TreeNode::addChild: a node cannot contain itself");
    // Only a node with children can be an ancestor.
    if (child->hasChildren())
        for (auto p = parent(); p; p = p->parent())
            if (p == child) throw Error("TreeNode::addChild: a node cannot contain itself");
    // Done before the append, so adding a child to its present parent again moves it to the end
    // rather than listing it twice.
    if (auto old = child->parent()) std::erase(old->children_, child);
    child->parent_ = weak_from_this();
    children_.push_back(child);
    return child;
}

int TreeNode::depth() const {
    // Starting at -1 gives the root -1, its children 0 and their children 1.
    int d = -1;
    for (auto p = parent(); p; p = p->parent()) ++d;
    return d;
}

void TreeNode::visibleRows(const TreeNode& root, std::vector<Ptr<TreeNode>>& out) {
    out.clear();
    // Iterative, so deep documents cannot overflow the stack.
    std::vector<std::pair<const TreeNode*, std::size_t>> stack{{&root, 0}};
    while (!stack.empty()) {
        // Each entry is a node and the index of its next child. The index advances before a push,
        // which may reallocate the stack and end these references. With A open, root [A [A1], B]
        // gives A, A1, B.
        auto& [node, next] = stack.back();
        if (next >= node->children_.size()) {
            stack.pop_back();
            continue;
        }
        const Ptr<TreeNode>& child = node->children_[next++];
        out.push_back(child);
        if (child->open && child->hasChildren()) stack.push_back({child.get(), 0});
    }
}

}  // namespace engine
