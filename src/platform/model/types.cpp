/*
 * Registers the model asset type and the builder that puts a model's nodes below an object,
 * failing the content value when the model has no nodes.
 */
#include "platform/model/types.h"

#include "platform/content/type_table.h"
#include "platform/model/model.h"

namespace {

void BuildModel(SceneObject& object, const Node& value, Reader& reader) {
    Ref<Model> model;
    Read(model, value, reader);
    if (!model) return;
    if (model->Data().nodes.empty()) return reader.Fail(value, "the model is damaged or empty");
    model->Build(object);
}

}  // namespace

void RegisterModelTypes(TypeTable& types) {
    types.AddAsset<Model>("Model");
    types.modelBuilder = BuildModel;
}
