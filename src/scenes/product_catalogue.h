#pragma once

#include <filesystem>
#include <vector>

#include "shop/product.h"

// content/products.json; no file gives no products. Throws ContentError naming the file and field.
std::vector<Product> LoadProductCatalogue(const std::filesystem::path& file);
