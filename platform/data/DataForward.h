// The data layer's classes by name, for headers that take them by reference or pointer only.
#pragma once

namespace data {
class DataSet;
class Database;
class Field;
class MemTable;
class MemoryStream;
class Session;
class Stream;
class Table;
class Value;
} // namespace data
