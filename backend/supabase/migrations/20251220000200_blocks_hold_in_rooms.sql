-- A block parts two users in their one-to-one room entirely: besides sending, neither may react,
-- pin or unpin a notice, vote, close a poll, accept a plan or mark the room read there. Deleting
-- one's own message stays possible (it only takes content away, and a report keeps its copy), and
-- so does reporting a message.

-- Checks that the signed-in user is a member of the room and, in a one-to-one room, not parted
-- from the other member by a block.
create function private.require_unblocked(p_conv uuid) returns void
language plpgsql stable
set search_path = ''
as $$
declare
  me uuid := private.me();
  other uuid;
begin
  if private.require_member(p_conv) <> 'dm' then
    return;
  end if;
  select user_id into other from public.conversation_members where conversation_id = p_conv and user_id <> me;
  if other is not null and private.blocked_between(me, other) then
    raise exception 'blocked: nothing can be done in this room';
  end if;
end
$$;

-- Unread counts: messages of people the user blocked are not counted, since the app hides them;
-- nor, in a one-to-one room, are those of someone who blocked the user, who can no longer mark
-- that room read.
create or replace function private.room_summaries(p_me uuid)
returns table (
  conversation_id uuid,
  kind text,
  title text,
  unread integer,
  last_body text,
  last_kind text,
  last_at timestamptz,
  last_sender_id uuid,
  last_deleted boolean
)
language sql stable
set search_path = ''
as $$
  select c.id, c.kind, c.title,
         (select count(*)::integer
          from public.messages m
          where m.conversation_id = c.id
            and m.sender_id <> p_me
            and m.deleted_at is null
            and m.created_at > coalesce(me.last_read_at, me.joined_at)
            and not exists (select 1 from public.blocks b
                            where (b.blocker_id = p_me and b.blocked_id = m.sender_id)
                               or (c.kind = 'dm' and b.blocker_id = m.sender_id and b.blocked_id = p_me))),
         last.body, last.kind, last.created_at, last.sender_id, last.deleted_at is not null
  from public.conversation_members me
  join public.conversations c on c.id = me.conversation_id
  left join lateral (
    select m.body, m.kind, m.created_at, m.sender_id, m.deleted_at
    from public.messages m
    where m.conversation_id = c.id
    order by m.created_at desc, m.id desc
    limit 1
  ) last on true
  where me.user_id = p_me
$$;

-- Writing in a one-to-one room also needs the friendship.
create or replace function private.require_can_post(p_conv uuid) returns void
language plpgsql stable
set search_path = ''
as $$
declare
  me uuid := private.me();
  other uuid;
begin
  perform private.require_unblocked(p_conv);
  if private.require_member(p_conv) <> 'dm' then
    return;
  end if;
  select user_id into other from public.conversation_members where conversation_id = p_conv and user_id <> me;
  if other is null or not private.are_friends(me, other) then
    raise exception 'not friends';
  end if;
end
$$;

create or replace function public.pin_message(p_conv uuid, p_message uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  perform private.require_unblocked(p_conv);
  if (private.room_message(p_message, false)).conversation_id <> p_conv then
    raise exception 'message not found';
  end if;
  update public.conversations set pinned_message_id = p_message where id = p_conv;
end
$$;

create or replace function public.unpin_message(p_conv uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  perform private.require_unblocked(p_conv);
  update public.conversations set pinned_message_id = null where id = p_conv;
end
$$;

create or replace function public.mark_conversation_read(p_conv uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  perform private.require_unblocked(p_conv);
  update public.conversation_members set last_read_at = clock_timestamp()
  where conversation_id = p_conv and user_id = private.me();
end
$$;

create or replace function public.vote_poll(p_message uuid, p_options text[]) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  poll public.messages := private.room_message(p_message, true);
  me uuid := private.me();
  choices text[];
begin
  perform private.require_poll(poll);
  perform private.require_unblocked(poll.conversation_id);
  if (poll.payload -> 'closed') = 'true'::jsonb then
    raise exception 'poll closed';
  end if;
  if p_options is null then
    raise exception 'invalid options';
  end if;
  choices := array(select distinct choice from unnest(p_options) as given (choice));
  if exists (select 1 from unnest(choices) as given (choice)
             where choice is null
                or not exists (select 1 from jsonb_array_elements(poll.payload -> 'options') as given (opt)
                               where opt ->> 'id' = choice)) then
    raise exception 'unknown poll option';
  end if;
  if cardinality(choices) > 1 and (poll.payload -> 'multi') is distinct from 'true'::jsonb then
    raise exception 'only one option can be chosen';
  end if;
  delete from public.poll_votes where message_id = p_message and user_id = me;
  insert into public.poll_votes (message_id, user_id, option_id)
  select p_message, me, choice from unnest(choices) as given (choice);
  perform private.update_poll(p_message, '{}'::jsonb);
end
$$;

create or replace function public.close_poll(p_message uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  poll public.messages := private.room_message(p_message, true);
begin
  perform private.require_poll(poll);
  perform private.require_unblocked(poll.conversation_id);
  if poll.sender_id <> private.me() then
    raise exception 'only the author can close the poll';
  end if;
  if (poll.payload -> 'closed') is distinct from 'true'::jsonb then
    perform private.update_poll(p_message, '{"closed": true}'::jsonb);
  end if;
end
$$;

create or replace function public.accept_plan(p_message uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  plan public.messages := private.room_message(p_message, true);
  me text := private.me()::text;
begin
  if plan.kind <> 'plan' then
    raise exception 'not a plan';
  end if;
  perform private.require_unblocked(plan.conversation_id);
  if not coalesce(plan.payload -> 'accepted' ? me, false) then
    update public.messages
    set payload = jsonb_set(payload, '{accepted}', coalesce(payload -> 'accepted', '[]'::jsonb) || to_jsonb(me))
    where id = p_message;
  end if;
end
$$;

create or replace function public.react_message(p_message uuid, p_kind text) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  target public.messages := private.room_message(p_message, false);
  me uuid := private.me();
begin
  perform private.require_unblocked(target.conversation_id);
  if p_kind is null or p_kind not in ('like', 'heart', 'check') then
    raise exception 'invalid reaction';
  end if;
  delete from public.message_reactions where message_id = p_message and user_id = me and kind = p_kind;
  if found then
    return;
  end if;
  insert into public.message_reactions (message_id, user_id, conversation_id, kind)
  values (p_message, me, target.conversation_id, p_kind)
  on conflict (message_id, user_id) do update set kind = excluded.kind, created_at = now();
end
$$;
