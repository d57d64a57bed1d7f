#include "game/content/ForestModels.h"

#include "engine/procgen/NatureMeshes.h"
#include "engine/render/Mesh.h"

namespace ForestModels {

namespace {

const ww::nature::ConiferShape& pine() {
    static const ww::nature::ConiferShape shape;
    return shape;
}

const ww::nature::ConiferShape& spruce() {
    static const ww::nature::ConiferShape shape = [] {
        ww::nature::ConiferShape s;
        s.trunkRadius = 0.18f;
        s.trunkHeight = 1.0f;
        s.tiers = 5;
        s.tierRadius = 1.35f;
        s.taper = 0.6f;
        s.tierHeight = 1.9f;
        s.tierStep = 1.0f;
        s.bark = {0.3f, 0.22f, 0.16f, 1.0f};
        s.needles = {0.12f, 0.28f, 0.22f, 1.0f};
        return s;
    }();
    return shape;
}

const ww::nature::BroadleafShape& birch() {
    static const ww::nature::BroadleafShape shape;
    return shape;
}

std::shared_ptr<ww::Mesh> share(ww::Mesh mesh) {
    return std::make_shared<ww::Mesh>(std::move(mesh));
}

}  // namespace

std::shared_ptr<ww::Mesh> tree(TreeKind kind) {
    static const std::shared_ptr<ww::Mesh> meshes[] = {share(ww::nature::conifer(pine())),
                                                       share(ww::nature::broadleaf(birch())),
                                                       share(ww::nature::conifer(spruce()))};
    return meshes[int(kind)];
}

std::shared_ptr<ww::Mesh> treeLod(TreeKind kind) {
    static const std::shared_ptr<ww::Mesh> meshes[] = {share(ww::nature::coniferLod(pine())),
                                                       share(ww::nature::broadleafLod(birch())),
                                                       share(ww::nature::coniferLod(spruce()))};
    return meshes[int(kind)];
}

std::shared_ptr<ww::Mesh> rock() {
    static const std::shared_ptr<ww::Mesh> mesh = share(ww::nature::rock({}));
    return mesh;
}

std::shared_ptr<ww::Mesh> bush() {
    static const std::shared_ptr<ww::Mesh> mesh = share(ww::nature::bush({}));
    return mesh;
}

std::shared_ptr<ww::Mesh> bushLod() {
    static const std::shared_ptr<ww::Mesh> mesh = share(ww::nature::bushLod({}));
    return mesh;
}

}  // namespace ForestModels
