-- The daily counts view, PostgreSQL's day name.
-- Reservations per day and facility from today's calendar on (USE_DATE and
-- the abbreviated day name of the database).
CREATE VIEW CA060VE AS
SELECT z.USE_DATE,
       CASE CAST(EXTRACT(DOW FROM TO_DATE(z.USE_DATE, 'YYYYMMDD')) AS INTEGER) WHEN 0 THEN '일' WHEN 1 THEN '월' WHEN 2 THEN '화' WHEN 3 THEN '수' WHEN 4 THEN '목' WHEN 5 THEN '금' ELSE '토' END AS YOIL_NAME,
       (SELECT COUNT(*) FROM CA020MS g
         WHERE g.COME_DATE = z.USE_DATE AND g.STATUS_CODE IN ('R', 'U')) AS GOLF_RSV,
       (SELECT COALESCE(SUM(r.ROOM_CNT), 0) FROM CA010MS r
         WHERE r.UPJANG_CODE = '1001'
           AND r.STATUS_CODE IN ('R', 'U') AND r.CHECKIN_DATE <= z.USE_DATE AND r.CHECKOUT_DATE > z.USE_DATE) AS HELVO_RSV,
       (SELECT COALESCE(SUM(r.ROOM_CNT), 0) FROM CA010MS r
         WHERE r.UPJANG_CODE = '1002' AND COALESCE(r.EXCLUSIVE_CODE, ' ') <> '02'
           AND r.STATUS_CODE IN ('R', 'U') AND r.CHECKIN_DATE <= z.USE_DATE AND r.CHECKOUT_DATE > z.USE_DATE) AS FAMILY_RSV,
       (SELECT COALESCE(SUM(r.ROOM_CNT), 0) FROM CA010MS r
         WHERE r.UPJANG_CODE = '1002' AND r.EXCLUSIVE_CODE = '02'
           AND r.STATUS_CODE IN ('R', 'U') AND r.CHECKIN_DATE <= z.USE_DATE AND r.CHECKOUT_DATE > z.USE_DATE) AS FAMILYEX_RSV,
       (SELECT COALESCE(SUM(r.ROOM_CNT), 0) FROM CA010MS r
         WHERE r.UPJANG_CODE = '1003'
           AND r.STATUS_CODE IN ('R', 'U') AND r.CHECKIN_DATE <= z.USE_DATE AND r.CHECKOUT_DATE > z.USE_DATE) AS NATION_RSV,
       (SELECT COALESCE(SUM(r.ROOM_CNT), 0) FROM CA010MS r
         WHERE r.UPJANG_CODE = '1004'
           AND r.STATUS_CODE IN ('R', 'U') AND r.CHECKIN_DATE <= z.USE_DATE AND r.CHECKOUT_DATE > z.USE_DATE) AS YOUTH_RSV,
       (SELECT COALESCE(SUM(r.ROOM_CNT), 0) FROM CA010MS r
         WHERE r.UPJANG_CODE = '1002' AND EXISTS (SELECT 1 FROM CA022MS p WHERE p.RSV_NO = r.RSV_NO)
           AND r.STATUS_CODE IN ('R', 'U') AND r.CHECKIN_DATE <= z.USE_DATE AND r.CHECKOUT_DATE > z.USE_DATE) AS FAMILY_GOLF_PAKAGE_RSV,
       (SELECT COALESCE(SUM(r.ROOM_CNT), 0) FROM CA010MS r
         WHERE r.UPJANG_CODE = '1001' AND EXISTS (SELECT 1 FROM CA022MS p WHERE p.RSV_NO = r.RSV_NO)
           AND r.STATUS_CODE IN ('R', 'U') AND r.CHECKIN_DATE <= z.USE_DATE AND r.CHECKOUT_DATE > z.USE_DATE) AS HELVO_GOLF_PAKAGE_RSV
  FROM ZX020MS z;

-- The weekday name of a yyyymmdd day ("월요일"); NULL for anything else.
-- SQLite gets the same body from C++ (server/procedures/Usage.cpp).
CREATE OR REPLACE FUNCTION fn_weekday_name(d text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF d IS NULL OR d !~ '^[0-9]{8}$' THEN
        RETURN NULL;
    END IF;
    RETURN (ARRAY['일요일', '월요일', '화요일', '수요일', '목요일', '금요일', '토요일'])
           [EXTRACT(DOW FROM to_date(d, 'YYYYMMDD'))::int + 1];
EXCEPTION WHEN others THEN
    RETURN NULL;
END;
$$;

-- Days from one yyyymmdd day to another; NULL unless both are days.
CREATE OR REPLACE FUNCTION fn_day_diff(d1 text, d2 text) RETURNS integer
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF d1 !~ '^[0-9]{8}$' OR d2 !~ '^[0-9]{8}$' THEN
        RETURN NULL;
    END IF;
    RETURN to_date(d2, 'YYYYMMDD') - to_date(d1, 'YYYYMMDD');
EXCEPTION WHEN others THEN
    RETURN NULL;
END;
$$;

-- The yyyymmdd day n days after d (before it when n is negative); NULL unless d is a day.
CREATE OR REPLACE FUNCTION fn_add_days(d text, n integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF d !~ '^[0-9]{8}$' THEN
        RETURN NULL;
    END IF;
    RETURN to_char(to_date(d, 'YYYYMMDD') + n, 'YYYYMMDD');
EXCEPTION WHEN others THEN
    RETURN NULL;
END;
$$;

-- Period codes run to four characters ("2026"); SQLite does not hold a
-- column to its length, so only PostgreSQL needs the wider column.
ALTER TABLE CD010MS ALTER COLUMN ANNUAL TYPE VARCHAR(4);
