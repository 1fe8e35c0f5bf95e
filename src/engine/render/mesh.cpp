/*
 * Merges transformed copies of meshes into one and measures how far a mesh reaches.
 */
#include "engine/render/mesh.h"

namespace squeeze {

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
  const auto first = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (const Vertex& vertex : other.vertices) {
    vertices.push_back(
        {matrix * Vec4(vertex.position, 1), Normalized(forNormals * vertex.normal), vertex.color});
  }
  // Mirroring reverses the winding, so corners 0, 1, 2 are added as 0, 2, 1.
  const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
  for (size_t i = 0; i < other.indices.size(); i += 3) {
    for (const size_t corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
      indices.push_back(first + other.indices[i + corner]);
    }
  }
}

Bounds Mesh::Measure() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

}  // namespace squeeze
