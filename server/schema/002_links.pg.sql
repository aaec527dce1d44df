-- Database links live as schemas of the same database on PostgreSQL
-- (SQLite attaches a file per link instead).
CREATE SCHEMA IF NOT EXISTS sms;
CREATE SCHEMA IF NOT EXISTS lms;
