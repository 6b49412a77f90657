#pragma once
#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ptr.h"

namespace pugi {
class xml_node;
}

namespace engine {

// One node of a tree control's document. The root itself is not shown; its children are the top rows.
class TreeNode : public std::enable_shared_from_this<TreeNode> {
public:
    static Ptr<TreeNode> create(std::string id = {}, std::string label = {}, std::any data = {});
    ~TreeNode();
    // A document of nested elements (any names) with the attributes "id" and "label"; the root element is
    // the root node. Every attribute is also kept in `data` as a std::map<std::string, std::string>.
    // Throws engine::Error for malformed XML.
    static Ptr<TreeNode> fromXml(std::string_view xml);
    static Ptr<TreeNode> fromXml(const pugi::xml_node& element);
    using Attributes = std::map<std::string, std::string>;

    std::string id;
    std::string label;
    std::any data;
    // Branches start closed.
    bool open = false;

    // Appends and returns `child`, which leaves any earlier parent.
    Ptr<TreeNode> addChild(Ptr<TreeNode> child);
    const std::vector<Ptr<TreeNode>>& children() const { return children_; }
    bool hasChildren() const { return !children_.empty(); }
    Ptr<TreeNode> parent() const { return parent_.lock(); }
    // Rows below the root: 0 for the root's children.
    int depth() const;

    // The rows shown: the root's descendants in display order, entering only open branches.
    static void visibleRows(const TreeNode& root, std::vector<Ptr<TreeNode>>& out);

private:
    std::vector<Ptr<TreeNode>> children_;
    WeakPtr<TreeNode> parent_;
};

}  // namespace engine
