#pragma once
// The UI widget kinds of scene files, each reading its own properties.
#include "studio/detail/NodeKinds.h"

namespace eng::studio {

Node* readButton(PropertyReader& properties, ReadContext& context);
Node* readCheckBox(PropertyReader& properties, ReadContext& context);
Node* readImageView(PropertyReader& properties, ReadContext& context);
Node* readText(PropertyReader& properties, ReadContext& context);
Node* readTextBMFont(PropertyReader& properties, ReadContext& context);
Node* readLoadingBar(PropertyReader& properties, ReadContext& context);
Node* readLayout(PropertyReader& properties, ReadContext& context);
Node* readScrollView(PropertyReader& properties, ReadContext& context);
Node* readListView(PropertyReader& properties, ReadContext& context);

// A list view lines its children up as items; every other node simply adds them.
void addChildOfKind(Node* parent, Node* child, PropertyReader& parentProperties);

}  // namespace eng::studio
