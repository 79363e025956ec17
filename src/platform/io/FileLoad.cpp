/*
 * Reads a whole local file during Start and keeps either its bytes or the reason for the failure.
 */
#include "platform/io/FileLoad.h"

#include "platform/io/Files.h"

namespace plat {

std::shared_ptr<FileLoad> FileLoad::Start(const std::string& address) {
  auto load = std::make_shared<FileLoad>();
  load->address_ = address;
  std::string path = address;
  if (path.starts_with("file://")) path.erase(0, 7);
  std::string why;
  if (!Files::Exists(path)) {
    load->error_ = "no file " + path;
  } else if (auto content = Files::ReadAll(path, &why)) {
    load->bytes_.assign(content->begin(), content->end());
  } else {
    load->error_ = why;
  }
  load->done_ = true;
  return load;
}

// Swapping with an empty vector gives the memory back, whereas clear() would keep the capacity.
void FileLoad::Dispose() { std::vector<uint8_t>().swap(bytes_); }

}  // namespace plat
