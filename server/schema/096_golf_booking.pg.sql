-- Green fee of a charge kind, rate kind, business-day kind and part of the
-- day (18 holes); SQLite gets the same body from C++
-- (server/procedures/GolfBooking.cpp). Keep both in step.
CREATE OR REPLACE FUNCTION fn_cai020_01(upjang text, charge_gubun text, rate_gubun text, busi_code text,
                                        hole_code text, bu_code text) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT COALESCE(MAX(p.unit_amt), 0)
      FROM jb010ms p
     WHERE p.upjang_code = '2001' AND p.menu_code = '2001210001'
       AND p.menu_item1 = $2 AND p.menu_item2 = $3 AND p.menu_item3 = $4
       AND p.menu_item4 = COALESCE($5, 'A2') AND p.menu_item5 = $6
       AND COALESCE(p.use_yn, 'Y') = 'Y'
$$;

-- The tee sheet lines of the slot picker (see 096_golf_booking.sqlite.sql
-- for the layout). A function body is text to the server, so the view does
-- not pin CX032MS, CA020MS and ZX010MS; the planner still inlines it.
CREATE OR REPLACE FUNCTION fn_ca020ve() RETURNS TABLE (
    use_date varchar,
    ic1_course varchar,
    ic1_time varchar,
    ic1_status varchar,
    ic1_text varchar,
    oc1_course varchar,
    oc1_time varchar,
    oc1_status varchar,
    oc1_text varchar,
    ic2_course varchar,
    ic2_time varchar,
    ic2_status varchar,
    ic2_text varchar,
    oc2_course varchar,
    oc2_time varchar,
    oc2_status varchar,
    oc2_text varchar,
    ic3_course varchar,
    ic3_time varchar,
    ic3_status varchar,
    ic3_text varchar,
    oc3_course varchar,
    oc3_time varchar,
    oc3_status varchar,
    oc3_text varchar,
    line_seq bigint,
    rsv_cnt bigint)
LANGUAGE sql STABLE AS $$
SELECT S.USE_DATE,
       MAX(CASE WHEN S.BU_CODE = '1' AND S.COURSE_CODE = 'IC' THEN S.COURSE_CODE END) AS IC1_COURSE,
       MAX(CASE WHEN S.BU_CODE = '1' AND S.COURSE_CODE = 'IC' THEN S.TEE_TIME END) AS IC1_TIME,
       MAX(CASE WHEN S.BU_CODE = '1' AND S.COURSE_CODE = 'IC' THEN S.STATUS_CODE END) AS IC1_STATUS,
       MAX(CASE WHEN S.BU_CODE = '1' AND S.COURSE_CODE = 'IC' THEN S.SLOT_TEXT END) AS IC1_TEXT,
       MAX(CASE WHEN S.BU_CODE = '1' AND S.COURSE_CODE = 'OC' THEN S.COURSE_CODE END) AS OC1_COURSE,
       MAX(CASE WHEN S.BU_CODE = '1' AND S.COURSE_CODE = 'OC' THEN S.TEE_TIME END) AS OC1_TIME,
       MAX(CASE WHEN S.BU_CODE = '1' AND S.COURSE_CODE = 'OC' THEN S.STATUS_CODE END) AS OC1_STATUS,
       MAX(CASE WHEN S.BU_CODE = '1' AND S.COURSE_CODE = 'OC' THEN S.SLOT_TEXT END) AS OC1_TEXT,
       MAX(CASE WHEN S.BU_CODE = '2' AND S.COURSE_CODE = 'IC' THEN S.COURSE_CODE END) AS IC2_COURSE,
       MAX(CASE WHEN S.BU_CODE = '2' AND S.COURSE_CODE = 'IC' THEN S.TEE_TIME END) AS IC2_TIME,
       MAX(CASE WHEN S.BU_CODE = '2' AND S.COURSE_CODE = 'IC' THEN S.STATUS_CODE END) AS IC2_STATUS,
       MAX(CASE WHEN S.BU_CODE = '2' AND S.COURSE_CODE = 'IC' THEN S.SLOT_TEXT END) AS IC2_TEXT,
       MAX(CASE WHEN S.BU_CODE = '2' AND S.COURSE_CODE = 'OC' THEN S.COURSE_CODE END) AS OC2_COURSE,
       MAX(CASE WHEN S.BU_CODE = '2' AND S.COURSE_CODE = 'OC' THEN S.TEE_TIME END) AS OC2_TIME,
       MAX(CASE WHEN S.BU_CODE = '2' AND S.COURSE_CODE = 'OC' THEN S.STATUS_CODE END) AS OC2_STATUS,
       MAX(CASE WHEN S.BU_CODE = '2' AND S.COURSE_CODE = 'OC' THEN S.SLOT_TEXT END) AS OC2_TEXT,
       MAX(CASE WHEN S.BU_CODE = '3' AND S.COURSE_CODE = 'IC' THEN S.COURSE_CODE END) AS IC3_COURSE,
       MAX(CASE WHEN S.BU_CODE = '3' AND S.COURSE_CODE = 'IC' THEN S.TEE_TIME END) AS IC3_TIME,
       MAX(CASE WHEN S.BU_CODE = '3' AND S.COURSE_CODE = 'IC' THEN S.STATUS_CODE END) AS IC3_STATUS,
       MAX(CASE WHEN S.BU_CODE = '3' AND S.COURSE_CODE = 'IC' THEN S.SLOT_TEXT END) AS IC3_TEXT,
       MAX(CASE WHEN S.BU_CODE = '3' AND S.COURSE_CODE = 'OC' THEN S.COURSE_CODE END) AS OC3_COURSE,
       MAX(CASE WHEN S.BU_CODE = '3' AND S.COURSE_CODE = 'OC' THEN S.TEE_TIME END) AS OC3_TIME,
       MAX(CASE WHEN S.BU_CODE = '3' AND S.COURSE_CODE = 'OC' THEN S.STATUS_CODE END) AS OC3_STATUS,
       MAX(CASE WHEN S.BU_CODE = '3' AND S.COURSE_CODE = 'OC' THEN S.SLOT_TEXT END) AS OC3_TEXT,
       S.LINE_SEQ::bigint,
       SUM(CASE WHEN S.RSV_NO IS NULL THEN 0 ELSE 1 END)::bigint AS RSV_CNT
  FROM (SELECT C.USE_DATE, C.COURSE_CODE, C.BU_CODE, C.TEE_TIME, C.STATUS_CODE, R.RSV_NO,
               COALESCE(R.GUEST_NAME, Z.DETAIL_NAME, C.STATUS_CODE) AS SLOT_TEXT,
               ROW_NUMBER() OVER (PARTITION BY C.USE_DATE, C.COURSE_CODE, C.BU_CODE ORDER BY C.TEE_TIME) AS LINE_SEQ
          FROM CX032MS C
          LEFT JOIN ZX010MS Z ON Z.HEAD = 'C0103' AND Z.DETAIL = C.STATUS_CODE
          LEFT JOIN CA020MS R ON R.COME_DATE = C.USE_DATE AND R.COURSE_CODE = C.COURSE_CODE
                             AND R.COME_TIME = C.TEE_TIME AND R.STATUS_CODE IN ('RR', 'RU', 'PI', 'PO', 'NS')) S
 GROUP BY S.USE_DATE, S.LINE_SEQ
$$;

CREATE VIEW CA020VE AS SELECT * FROM fn_ca020ve();
