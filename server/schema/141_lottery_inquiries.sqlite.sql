-- Nightly lottery quotas with the day's abbreviated name (SQLite's day number).
CREATE VIEW CF040VE AS
SELECT c.USE_DATE,
       CASE CAST(strftime('%w', SUBSTR(c.USE_DATE, 1, 4) || '-' || SUBSTR(c.USE_DATE, 5, 2) || '-' || SUBSTR(c.USE_DATE, 7, 2)) AS INTEGER) WHEN 0 THEN '일' WHEN 1 THEN '월' WHEN 2 THEN '화' WHEN 3 THEN '수' WHEN 4 THEN '목' WHEN 5 THEN '금' ELSE '토' END AS YOIL_NAME,
       c.UPJANG_CODE, c.ROOM_TYPE, c.COMMODITY_TYPE, c.ROOM_CNT, c.USE_CNT, c.WIN_CNT
  FROM CF040MS c;

-- The wishes of a round at a hotel, for the daily status lists.
CREATE INDEX IX_CF020DT_02 ON CF020DT (LOT_CNT, UPJANG_CODE);
